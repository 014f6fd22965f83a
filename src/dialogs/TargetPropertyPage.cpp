/*
 * Shows the two target bands, each in its own box, and copies a band into TargetPageState when one
 * of its spins is pressed. The bands are independent: neither is converted into the other.
 */
#include "dialogs/TargetPropertyPage.h"

#include <QVBoxLayout>

#include "dialogs/TargetBandBox.h"
#include "framework/DialogUnits.h"

CTargetPropertyPage::CTargetPropertyPage(TargetPageState& state, QWidget* parent)
    : OptionsPageWidget(parent)
    , m_state(state)
    , m_mgdl(new TargetBandBox(TargetSpinBox::Scale::Mgdl, this))
    , m_mmol(new TargetBandBox(TargetSpinBox::Scale::MmolTenths, this))
{
    const DialogUnits units(font());
    SetUnitsSize(units.Size(129, 108));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(units.X(7), units.Y(7), units.X(7), units.Y(7));
    layout->setSpacing(units.Y(7));
    layout->addWidget(m_mgdl);
    layout->addWidget(m_mmol);
    layout->addStretch();
    connect(m_mgdl, &TargetBandBox::pressed, this, [this] {
        m_state.SetShownMgdl(m_mgdl->Band());
        // Marks the page modified even if the band ends up as it was. This has to come before
        // changed, since the sheet asks IsModified as soon as it gets the signal.
        m_state.SpinPressed();
        emit changed();
    });
    connect(m_mmol, &TargetBandBox::pressed, this, [this] {
        m_state.SetShownMmol(m_mmol->Band());
        m_state.SpinPressed();
        emit changed();
    });
}

void CTargetPropertyPage::ShowValues()
{
    m_mgdl->SetBand(m_state.ShownMgdl());
    m_mmol->SetBand(m_state.ShownMmol());
}
