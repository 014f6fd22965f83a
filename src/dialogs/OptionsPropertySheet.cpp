#include "dialogs/OptionsPropertySheet.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "dialogs/DocLoadPropertyPage.h"
#include "dialogs/HistoryPropertyPage.h"
#include "dialogs/PortPropPage.h"
#include "dialogs/PrintPropertyPage.h"
#include "dialogs/TargetPropertyPage.h"
#include "framework/DialogUnits.h"
#include "framework/Text.h"

COptionsPropertySheet::COptionsPropertySheet(SettingsCache& settings, Prompter& prompter,
                                             std::function<void()> refreshReadingViews,
                                             const std::vector<SerialDevice>& devices, QWidget* owner)
    : QDialog(owner)
    , m_state(settings, prompter, std::move(refreshReadingViews))
    , m_tabs(new QTabWidget(this))
    , m_portPage(new CPortPropPage(m_state.Port(), devices))
    , m_targetPage(new CTargetPropertyPage(m_state.Target()))
    , m_printPage(new CPrintPropertyPage(m_state.Print()))
    , m_docLoadPage(new CDocLoadPropertyPage(m_state.DocLoad()))
    , m_historyPage(new CHistoryPropertyPage(m_state.History()))
    , m_ok(new QPushButton(Text(TextId::ButtonOk), this))
    , m_cancel(new QPushButton(Text(TextId::ButtonCancel), this))
    , m_apply(new QPushButton(Text(TextId::ButtonApply), this))
{
    setWindowTitle(Text(TextId::SettingsCaption));
    setModal(true);
    m_pages = {m_portPage, m_targetPage, m_printPage, m_docLoadPage, m_historyPage};
    m_tabs->addTab(m_portPage, Text(TextId::TabSerialPort));
    m_tabs->addTab(m_targetPage, Text(TextId::TabTarget));
    m_tabs->addTab(m_printPage, Text(TextId::TabPrinting));
    m_tabs->addTab(m_docLoadPage, Text(TextId::TabDocumentDisplay));
    m_tabs->addTab(m_historyPage, Text(TextId::TabHistory));
    for (OptionsPageWidget* page : m_pages)
        connect(page, &OptionsPageWidget::changed, this, &COptionsPropertySheet::UpdateApply);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(m_ok, QDialogButtonBox::AcceptRole);
    buttons->addButton(m_cancel, QDialogButtonBox::RejectRole);
    buttons->addButton(m_apply, QDialogButtonBox::ApplyRole);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, [this] {
        // OK closes even when a page reported a failure: its message was shown.
        m_state.StoreShownPages();
        accept();
    });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_apply, &QPushButton::clicked, this, &COptionsPropertySheet::Apply);

    const DialogUnits units(font());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(units.X(7), units.Y(7), units.X(7), units.Y(7));
    layout->setSpacing(units.Y(7));
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);

    connect(m_tabs, &QTabWidget::currentChanged, this, &COptionsPropertySheet::PageChosen);
    m_tabs->setCurrentIndex(0);
    PageChosen(0);
    // Sized before it is shown, so that it is centred over its owner at its real size.
    adjustSize();
}

void COptionsPropertySheet::PageChosen(int index)
{
    // A tab widget reports -1 when it has no current tab.
    if (index < 0 || index >= OptionsSheetState::PageCount)
        return;
    const auto page = OptionsSheetState::Page(index);
    // Coming back to a page leaves its controls alone, so edits not yet stored survive a change of
    // tab.
    if (m_state.PageState(page).WasShown())
        return;
    m_state.ShowPage(page);
    m_pages[size_t(index)]->ShowValues();
    UpdateApply();
}

void COptionsPropertySheet::Apply()
{
    // A page never opened is skipped: its state holds defaults, not the user's settings, and
    // storing it would overwrite them.
    m_state.StoreShownPages();
    // The stored values as the pages now hold them (a blank device became
    // the usual one).
    for (int page = 0; page < OptionsSheetState::PageCount; ++page)
        if (m_state.PageState(OptionsSheetState::Page(page)).WasShown())
            m_pages[size_t(page)]->ShowValues();
    UpdateApply();
}

void COptionsPropertySheet::UpdateApply()
{
    // A change on a hidden page counts too, so Apply stays enabled when the user moves to another
    // tab.
    m_apply->setEnabled(m_state.IsApplyEnabled());
}
