/*
 * Builds a form from a chart model's present settings and writes the user's choices back. The
 * constructor makes only the controls the chart can use and leaves the other pointers null; Apply
 * goes by the same pointers, so a null one leaves its property alone. Both sides must assume the
 * same normal value for an unset property, or an untouched control would count as a change. The
 * model stays as it was until Edit sees the dialog accepted and calls Apply.
 */
#include "graphs/ChartPropertiesDialog.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>

#include "framework/Text.h"
#include "graphs/ChartModel.h"
#include "graphs/ChartProperties.h"

namespace {
namespace P = ChartProperty;

// The charts whose points can be drawn another way: lines and points, not
// pies or stacked bars.
bool HasStyledPoints(const ChartModel& model)
{
    // An unset method counts as points and line, so a chart that never sent one still gets the
    // style controls unless it is a pie.
    const int method = model.Int(P::PlottingMethod, PlottingMethod::PointsAndLine);
    return model.Type() != ChartObjectType::Pie && method != PlottingMethod::StackedBars;
}

QSpinBox* PercentBox(int minimum, int maximum, int value)
{
    auto* box = new QSpinBox;
    box->setRange(minimum, maximum);
    box->setSingleStep(10);
    // A stored value outside the range shows as the nearest end, and accepting the dialog stores
    // that end: a line width of 5 shows as 10, and Apply then writes 10.
    box->setValue(std::clamp(value, minimum, maximum));
    return box;
}

// Sets `property` to `value`, telling whether it changed; an unset property
// counts as its normal value.
bool Change(ChartModel& model, int property, int32_t value, int32_t normal)
{
    // An unset property whose control still shows the normal value stays unset: 100 chosen for an
    // unset line width compares equal and returns before SetInt.
    if (model.Int(property, normal) == value)
        return false;
    model.SetInt(property, value);
    return true;
}
} // namespace

ChartPropertiesDialog::ChartPropertiesDialog(const ChartModel& model, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(Text(TextId::ChartPropertiesCaption));
    auto* form = new QFormLayout;
    if (HasStyledPoints(model)) {
        m_style = new QComboBox;
        m_style->addItem(Text(TextId::ChartStylePointsAndLine), int(PlottingMethod::PointsAndLine));
        m_style->addItem(Text(TextId::ChartStylePoints), int(PlottingMethod::Points));
        if (model.Type() != ChartObjectType::Scientific)
            m_style->addItem(Text(TextId::ChartStyleBars), int(PlottingMethod::Bars));
        // findData gives -1 for a method that is not in the list, such as Bars on a scientific
        // chart; max turns that into row 0, points and line, rather than an empty box.
        m_style->setCurrentIndex(
            std::max(0, m_style->findData(model.Int(P::PlottingMethod, PlottingMethod::PointsAndLine))));
        form->addRow(Text(TextId::ChartPlottingStyle), m_style);

        m_markers = new QComboBox;
        m_markers->addItem(Text(TextId::ChartMarkersNone), int(PointMarkers::None));
        m_markers->addItem(Text(TextId::ChartMarkersWhereApart), int(PointMarkers::WhereApart));
        m_markers->addItem(Text(TextId::ChartMarkersAlways), int(PointMarkers::Always));
        m_markers->setCurrentIndex(std::max(0, m_markers->findData(model.Int(P::PointMarkers, PointMarkers::WhereApart))));
        form->addRow(Text(TextId::ChartPointMarkers), m_markers);

        m_lineWidth = PercentBox(10, 1000, model.Int(P::LineWidthPercent, 100));
        form->addRow(Text(TextId::ChartLineWidth), m_lineWidth);
    }
    if (model.Type() != ChartObjectType::Pie) {
        m_grid = new QCheckBox(Text(TextId::ChartGridLines));
        m_grid->setChecked(model.Int(P::GridLines, 0) != 0);
        form->addRow(m_grid);
    }
    if (model.Type() != ChartObjectType::Pie && model.SubsetCount() > 1) {
        m_legend = new QCheckBox(Text(TextId::ChartLegend));
        m_legend->setChecked(model.Int(P::LegendShown, 1) != 0);
        form->addRow(m_legend);
    }
    // Made for every kind of chart, which is why Apply uses it without a null check.
    m_titleSize = PercentBox(25, 400, model.Int(P::TitleSizePercent, 100));
    form->addRow(Text(TextId::ChartTitleSize), m_titleSize);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(Text(TextId::ButtonOk));
    buttons->button(QDialogButtonBox::Cancel)->setText(Text(TextId::ButtonCancel));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
    setLayout(form);
}

bool ChartPropertiesDialog::Apply(ChartModel& model) const
{
    // `|=` runs every Change; a chain of `||` would stop at the first changed property and leave
    // the later ones unwritten.
    bool changed = false;
    if (m_style)
        changed |= Change(model, P::PlottingMethod, m_style->currentData().toInt(), PlottingMethod::PointsAndLine);
    if (m_markers)
        changed |= Change(model, P::PointMarkers, m_markers->currentData().toInt(), PointMarkers::WhereApart);
    if (m_lineWidth)
        changed |= Change(model, P::LineWidthPercent, m_lineWidth->value(), 100);
    if (m_grid)
        changed |= Change(model, P::GridLines, m_grid->isChecked() ? 1 : 0, 0);
    if (m_legend)
        changed |= Change(model, P::LegendShown, m_legend->isChecked() ? 1 : 0, 1);
    changed |= Change(model, P::TitleSizePercent, m_titleSize->value(), 100);
    return changed;
}

bool ChartPropertiesDialogEditor::Edit(ChartModel& model)
{
    ChartPropertiesDialog dialog(model, QApplication::activeWindow());
    // A cancelled dialog short-circuits before Apply, and an accepted one without any difference
    // also gives false.
    return dialog.exec() == QDialog::Accepted && dialog.Apply(model);
}
