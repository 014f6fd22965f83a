/*
 * Edits the chart's glucose bands in two boxes of spin boxes, one box for each unit. MakeUnitBox
 * builds a box and records its spins by band; the constructor then fills them from the store. On
 * OK, accept reads them back through Values and passes them to StoreGraphRanges, which decides
 * whether the dialog may close. The two units are edited separately: no value is converted from
 * one to the other.
 */
#include "dialogs/GraphRangesDlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/GroupTitle.h"
#include "dialogs/TargetSpinBox.h"
#include "framework/DialogUnits.h"
#include "framework/Text.h"

// MakeUnitBox fills m_mgdl and m_mmol while the members are still being initialised. This works
// because the class declares both arrays before the boxes; declared after them, their own
// initialisers would wipe the pointers just stored.
CGraphRangesDlg::CGraphRangesDlg(ProfileStore& store, Prompter& prompter, QWidget* owner)
    : QDialog(owner),
      m_store(store),
      m_prompter(prompter),
      m_mgdlBox(MakeUnitBox(GlucoseUnit::MgdL, m_mgdl)),
      m_mmolBox(MakeUnitBox(GlucoseUnit::MmolL, m_mmol)),
      m_ok(new QPushButton(Text(TextId::ButtonOk), this)),
      m_cancel(new QPushButton(Text(TextId::ButtonCancel), this))
{
    setWindowTitle(Text(TextId::GlucoseRangesCaption));
    setModal(true);
    const DialogUnits units(font());
    m_unitsSize = units.Size(311, 114);

    auto* boxes = new QHBoxLayout;
    boxes->setSpacing(units.X(7));
    boxes->addWidget(m_mgdlBox);
    boxes->addWidget(m_mmolBox);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(units.X(4));
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    m_ok->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(units.X(7), units.Y(7), units.X(7), units.Y(7));
    layout->setSpacing(units.Y(7));
    layout->addLayout(boxes);
    layout->addStretch();
    layout->addLayout(buttons);

    // Read after both boxes exist, since the loop writes through the spin pointers they recorded.
    // Index by index, a band keeps its place from the store to the row on screen.
    const GraphRangesValues values = LoadGraphRangesValues(store);
    for (int band = 0; band < GraphBandCount; ++band) {
        m_mgdl[size_t(band)].low->setValue(values.Mgdl[size_t(band)].Low);
        m_mgdl[size_t(band)].high->setValue(values.Mgdl[size_t(band)].High);
        m_mmol[size_t(band)].low->setValue(values.Mmol[size_t(band)].Low);
        m_mmol[size_t(band)].high->setValue(values.Mmol[size_t(band)].High);
    }
    connect(m_ok, &QPushButton::clicked, this, &CGraphRangesDlg::accept);
    // Cancel goes straight to reject, so StoreGraphRanges is not called and the store keeps its
    // bands.
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Sized before it is shown, so that it is centred over its owner at its real size.
    adjustSize();
}

// Builds the box for one unit, a row to a band, and hands the spins back through `fields`. The box
// owns them as their Qt parent; `fields` only points to them.
QGroupBox* CGraphRangesDlg::MakeUnitBox(GlucoseUnit unit, UnitFields& fields)
{
    const bool mgdl = unit == GlucoseUnit::MgdL;
    auto* box = new QGroupBox(Text(mgdl ? TextId::MgdlBoundsGroup : TextId::MmolBoundsGroup), this);
    // The mmol/L spins count in tenths, so a value of 56 stands for 5.6 mmol/L.
    const TargetSpinBox::Scale scale = mgdl ? TargetSpinBox::Scale::Mgdl : TargetSpinBox::Scale::MmolTenths;
    auto* grid = new QGridLayout(box);
    const DialogUnits units(font());
    grid->setHorizontalSpacing(units.X(4));
    grid->setVerticalSpacing(units.Y(2));
    for (int band = 0; band < GraphBandCount; ++band) {
        fields[size_t(band)] = {new TargetSpinBox(scale, box), new TargetSpinBox(scale, box)};
        const QString unitName = Text(mgdl ? TextId::UnitMgdl : TextId::UnitMmol);
        // The rows have no label of their own, so each spin is named for screen readers by unit
        // and band, counted from 1: index 0 is band 1.
        fields[size_t(band)].low->setAccessibleName(Text(TextId::GraphBandLowName).arg(unitName).arg(band + 1));
        fields[size_t(band)].high->setAccessibleName(Text(TextId::GraphBandHighName).arg(unitName).arg(band + 1));
        auto* to = new QLabel(Text(TextId::BoundsTo), box);
        to->setTextFormat(Qt::PlainText);
        grid->addWidget(fields[size_t(band)].low, band, 0);
        grid->addWidget(to, band, 1, Qt::AlignCenter);
        grid->addWidget(fields[size_t(band)].high, band, 2);
    }
    // The two spin columns share the extra width evenly; the word between them keeps its own.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    KeepTitleWhole(*box);
    return box;
}

GraphRangesValues CGraphRangesDlg::Values() const
{
    // Takes the spins as they stand, unchecked: a reversed or overlapping band is returned too,
    // and StoreGraphRanges judges it.
    GraphRangesValues values;
    for (int band = 0; band < GraphBandCount; ++band) {
        values.Mgdl[size_t(band)] = {m_mgdl[size_t(band)].low->value(), m_mgdl[size_t(band)].high->value()};
        values.Mmol[size_t(band)] = {m_mmol[size_t(band)].low->value(), m_mmol[size_t(band)].high->value()};
    }
    return values;
}

void CGraphRangesDlg::accept()
{
    // A refusal skips QDialog::accept, so the bands stay on screen to be corrected.
    if (StoreGraphRanges(m_store, m_prompter, Values()))
        QDialog::accept();
}

QSize CGraphRangesDlg::sizeHint() const
{
    return QDialog::sizeHint().expandedTo(m_unitsSize);
}
