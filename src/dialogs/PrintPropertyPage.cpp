/*
 * Shows the print choice as one group of radio buttons. A click puts the button's index into
 * PrintPageState and tells the sheet, and ShowValues brings the state's value back into the group.
 */
#include "dialogs/PrintPropertyPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>

#include "dialogs/RadioGroupBox.h"
#include "framework/DialogUnits.h"
#include "framework/Text.h"

// The order of the texts fixes the stored numbers: 0 for all items, 1 for selected items, 2 for
// asking. Reordering them would change what existing settings mean.
CPrintPropertyPage::CPrintPropertyPage(PrintPageState& state, QWidget* parent)
    : OptionsPageWidget(parent)
    , m_state(state)
    , m_data(new RadioGroupBox(TextId::PrintDataGroup,
                               {TextId::PrintAllItems, TextId::PrintSelectedItems, TextId::PromptForChoice}, this))
{
    const DialogUnits units(font());
    SetUnitsSize(units.Size(170, 90));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(units.X(7), units.Y(7), units.X(7), units.Y(7));
    layout->setSpacing(units.X(7));
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(32, 32));
    layout->addWidget(icon, 0, Qt::AlignTop);
    layout->addWidget(m_data, 1, Qt::AlignTop);
    connect(m_data, &RadioGroupBox::clicked, this, [this](int index) {
        m_state.SetShown(index);
        emit changed();
    });
}

void CPrintPropertyPage::ShowValues()
{
    m_data->Choose(m_state.Shown());
}
