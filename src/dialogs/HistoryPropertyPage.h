#pragma once
#include "dialogs/OptionsPageWidget.h"
#include "dialogs/OptionsSheetState.h"

class QCheckBox;
class QLabel;
class QLineEdit;

// "History": whether downloads are kept in the readings history, and where.
class CHistoryPropertyPage : public OptionsPageWidget
{
    Q_OBJECT

public:
    explicit CHistoryPropertyPage(HistoryPageState& state, QWidget* parent = nullptr);
    void ShowValues() override;

    QCheckBox* Keep() const { return m_keep; }
    QLineEdit* File() const { return m_file; }
    QLabel* InUse() const { return m_inUse; }

private:
    void ShowInUse();

    HistoryPageState& m_state;
    QCheckBox* m_keep;
    QLineEdit* m_file;
    QLabel* m_inUse;
};
