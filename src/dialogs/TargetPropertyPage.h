/*
 * Declares the page that links the two band boxes to the target values in TargetPageState.
 */
#pragma once
#include "dialogs/OptionsPageWidget.h"
#include "dialogs/OptionsSheetState.h"

class TargetBandBox;

// "Target": the application's mg/dL and mmol/L target bands.
class CTargetPropertyPage : public OptionsPageWidget
{
    Q_OBJECT

public:
    explicit CTargetPropertyPage(TargetPageState& state, QWidget* parent = nullptr);
    void ShowValues() override;

    TargetBandBox* Mgdl() const { return m_mgdl; }
    TargetBandBox* Mmol() const { return m_mmol; }

private:
    // Not owned; the press handlers write to it, so it must stay alive while the page is in use.
    TargetPageState& m_state;
    TargetBandBox* m_mgdl;
    TargetBandBox* m_mmol;
};
