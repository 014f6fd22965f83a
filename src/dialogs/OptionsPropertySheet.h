#pragma once
#include <array>
#include <functional>
#include <vector>

#include <QDialog>

#include "dialogs/OptionsSheetState.h"
#include "dialogs/SerialDevices.h"

class CDocLoadPropertyPage;
class CHistoryPropertyPage;
class CPortPropPage;
class CPrintPropertyPage;
class CTargetPropertyPage;
class OptionsPageWidget;
class QPushButton;
class QTabWidget;

// "Settings...": the serial port, the application's targets, what Print
// prints, how readings documents are shown and the readings history. Modal over its owner; the
// first page is chosen when it opens.
class COptionsPropertySheet : public QDialog
{
    Q_OBJECT

public:
    // The settings and the prompter are kept by reference and must outlive the sheet; an empty
    // refreshReadingViews is allowed and simply not called.
    COptionsPropertySheet(SettingsCache& settings, Prompter& prompter, std::function<void()> refreshReadingViews,
                          const std::vector<SerialDevice>& devices, QWidget* owner);

    QTabWidget* Tabs() const { return m_tabs; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }
    QPushButton* ApplyButton() const { return m_apply; }
    CPortPropPage* PortPage() const { return m_portPage; }
    CTargetPropertyPage* TargetPage() const { return m_targetPage; }
    CPrintPropertyPage* PrintPage() const { return m_printPage; }
    CDocLoadPropertyPage* DocLoadPage() const { return m_docLoadPage; }
    CHistoryPropertyPage* HistoryPage() const { return m_historyPage; }
    OptionsSheetState& State() { return m_state; }

private:
    void PageChosen(int index);
    void Apply();
    void UpdateApply();

    OptionsSheetState m_state;
    QTabWidget* m_tabs;
    CPortPropPage* m_portPage;
    CTargetPropertyPage* m_targetPage;
    CPrintPropertyPage* m_printPage;
    CDocLoadPropertyPage* m_docLoadPage;
    CHistoryPropertyPage* m_historyPage;
    // The four pages above again, by their common base and indexed by OptionsSheetState::Page.
    std::array<OptionsPageWidget*, OptionsSheetState::PageCount> m_pages{};
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QPushButton* m_apply;
};
