#pragma once
#include <map>

#include "graphs/ChartComponent.h"
#include "graphs/ChartHosts.h"
#include "graphs/ChartModel.h"

class QPainter;

// The program's chart component: every chart keeps what it is sent in a
// ChartModel and is drawn by PaintChart, for the window, pictures, the
// clipboard and files alike.
class DrawingChartComponent : public ChartComponent
{
public:
    // Each host may be null: no window, no clipboard, no properties dialog.
    explicit DrawingChartComponent(ChartWindowHost* windows = nullptr, ChartClipboard* clipboard = nullptr,
                                   ChartPropertiesEditor* editor = nullptr);

    ChartHandle CreateChart(ChartObjectType type, bool visible, const QRect& rect, QObject* parent,
                            int controlNumber) override;
    void DestroyChart(ChartHandle chart) override;

    void SetInt(ChartHandle chart, int property, int32_t value) override;
    void SetText(ChartHandle chart, int property, const QString& text) override;
    void SetBlock(ChartHandle chart, int property, std::span<const float> values) override;
    void SetBlock(ChartHandle chart, int property, std::span<const ChartColour> colours) override;
    void SetBlock(ChartHandle chart, int property, std::span<const int32_t> values) override;
    void SetBlock(ChartHandle chart, int property, std::span<const double> values) override;
    void SetBlock(ChartHandle chart, int property, const TabEndedLabels& labels, uint32_t count) override;
    void SetElement(ChartHandle chart, int property, uint32_t index, float value) override;
    void SetElement(ChartHandle chart, int property, uint32_t index, const QString& text) override;
    void SetElement2(ChartHandle chart, int property, uint32_t subset, uint32_t point, float value) override;
    bool GetElement(ChartHandle chart, int property, uint32_t index, float& out) const override;
    bool GetElement2(ChartHandle chart, int property, uint32_t subset, uint32_t point, float& out) const override;

    void Rebuild(ChartHandle chart) override;
    void RenderAt(ChartHandle chart, int width, int height) override;
    QPicture GetPicture(ChartHandle chart) const override;
    bool CopyToClipboard(ChartHandle chart, int width, int height) override;
    bool ShowPropertiesDialog(ChartHandle chart, int32_t word1, int32_t word2) override;

    // For the chart's window and for files: the settings, null for an
    // unknown chart; whether Rebuild has run since the chart was made.
    const ChartModel* Model(ChartHandle chart) const;
    bool IsBuilt(ChartHandle chart) const;
    // The size RenderAt(0, 0) draws at.
    QSize WindowSize(ChartHandle chart) const;
    int ControlNumber(ChartHandle chart) const;

private:
    struct Chart {
        ChartModel Model;
        QSize Size;
        int ControlNumber = 0;
        bool Built = false;
        QPicture Picture;
    };
    Chart* Find(ChartHandle chart);
    const Chart* Find(ChartHandle chart) const;
    void Changed(ChartHandle chart);

    ChartWindowHost* m_windows;
    ChartClipboard* m_clipboard;
    ChartPropertiesEditor* m_editor;
    std::map<int, Chart> m_charts;
    int m_lastId = 0;
};
