#pragma once
#include <array>

#include "dialogs/OptionsPageWidget.h"
#include "dialogs/OptionsSheetState.h"

class RadioGroupBox;

// "Document Display": how every readings document is shown, and what the
// charts take.
class CDocLoadPropertyPage : public OptionsPageWidget
{
    Q_OBJECT

public:
    explicit CDocLoadPropertyPage(DocLoadPageState& state, QWidget* parent = nullptr);
    void ShowValues() override;

    RadioGroupBox* Group(DocLoadPageState::Group group) const { return m_groups[group]; }

private:
    DocLoadPageState& m_state;
    std::array<RadioGroupBox*, DocLoadPageState::GroupCount> m_groups{};
};
