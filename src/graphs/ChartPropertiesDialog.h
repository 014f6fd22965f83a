#pragma once
#include <QDialog>

#include "graphs/ChartHosts.h"

class QCheckBox;
class QComboBox;
class QSpinBox;

// The chart's look, as the user may change it: plotting style where the
// chart has points, grid lines, legend, point markers, line width and title
// size. It changes the chart's settings only, never its values.
class ChartPropertiesDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ChartPropertiesDialog(const ChartModel& model, QWidget* parent = nullptr);

    // The dialog's choices into `model`; true when one differs from before.
    bool Apply(ChartModel& model) const;

    QComboBox* PlottingStyle() const { return m_style; }
    QCheckBox* GridLines() const { return m_grid; }
    QCheckBox* Legend() const { return m_legend; }
    QComboBox* Markers() const { return m_markers; }
    QSpinBox* LineWidth() const { return m_lineWidth; }
    QSpinBox* TitleSize() const { return m_titleSize; }

private:
    QComboBox* m_style = nullptr;   // null where the chart has no points to style
    QCheckBox* m_grid = nullptr;    // null for a pie
    QCheckBox* m_legend = nullptr;  // null where there is one subset
    QComboBox* m_markers = nullptr; // null where the chart has no points to style
    QSpinBox* m_lineWidth = nullptr;
    QSpinBox* m_titleSize = nullptr;
};

// The chart properties dialog as the chart component opens it, modal over
// the active window.
class ChartPropertiesDialogEditor : public ChartPropertiesEditor
{
public:
    bool Edit(ChartModel& model) override;
};
