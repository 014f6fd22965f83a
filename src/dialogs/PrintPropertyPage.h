/*
 * Declares the page that joins a radio group to the print choice held in PrintPageState.
 */
#pragma once
#include "dialogs/OptionsPageWidget.h"
#include "dialogs/OptionsSheetState.h"

class RadioGroupBox;

// "Printing": what Print prints.
class CPrintPropertyPage : public OptionsPageWidget
{
    Q_OBJECT

public:
    explicit CPrintPropertyPage(PrintPageState& state, QWidget* parent = nullptr);
    void ShowValues() override;

    RadioGroupBox* Data() const { return m_data; }

private:
    // Not owned; it has to live as long as the page's controls can be used.
    PrintPageState& m_state;
    RadioGroupBox* m_data;
};
