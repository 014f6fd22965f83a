#pragma once
// Each chart kind's part of each concern, one function a kind. The table of
// chart kinds names them; everything else goes through the table.
#include "graphs/ChartComponent.h"

class Archive;
class QString;
struct ChartShaping;
struct GraphData;

namespace ChartKindParts {
// GraphCreation: the profile's shaping a kind keeps.
void ShapeTimeRange(GraphData& data, const ChartShaping& shaping);
void ShapeStackedBar(GraphData& data, const ChartShaping& shaping);

// ChartSettings: the settings of a kind.
void SendMain(ChartComponent& c, ChartHandle chart, const GraphData& data, const QString& title);
void SendTarget(ChartComponent& c, ChartHandle chart, const GraphData& data, const QString& title);
void SendDayOfWeek(ChartComponent& c, ChartHandle chart, const GraphData& data, const QString& title);
void SendTimeRange(ChartComponent& c, ChartHandle chart, const GraphData& data, const QString& title);
void SendXYScatter(ChartComponent& c, ChartHandle chart, const GraphData& data, const QString& title);
void SendStackedBar(ChartComponent& c, ChartHandle chart, const GraphData& data, const QString& title);

// GraphFile: the data section of a kind, and its plotted values.
void MainFileData(Archive& ar, GraphData& data);
void TargetFileData(Archive& ar, GraphData& data);
void DayOfWeekFileData(Archive& ar, GraphData& data);
void TimeRangeFileData(Archive& ar, GraphData& data);
void XYScatterFileData(Archive& ar, GraphData& data);
void StackedBarFileData(Archive& ar, GraphData& data);
bool TakeMainValues(const ChartComponent& component, ChartHandle chart, GraphData& data);
bool TakeNoValues(const ChartComponent& component, ChartHandle chart, GraphData& data);
bool TakeDayOfWeekValues(const ChartComponent& component, ChartHandle chart, GraphData& data);
bool TakeTimeRangeValues(const ChartComponent& component, ChartHandle chart, GraphData& data);
bool TakeXYScatterValues(const ChartComponent& component, ChartHandle chart, GraphData& data);
bool TakeStackedBarValues(const ChartComponent& component, ChartHandle chart, GraphData& data);
} // namespace ChartKindParts
