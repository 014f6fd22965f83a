/*
 * Six radio groups edit one DocLoadPageState that the page holds by reference. A click writes the
 * button's index into that state and then emits changed; ShowValues goes the other way and selects
 * in each group what the state holds. The page keeps no copy of the values, so the state must
 * outlive it.
 */
#include "dialogs/DocLoadPropertyPage.h"

#include <QGridLayout>

#include "dialogs/RadioGroupBox.h"
#include "framework/DialogUnits.h"
#include "framework/Text.h"

CDocLoadPropertyPage::CDocLoadPropertyPage(DocLoadPageState& state, QWidget* parent)
    : OptionsPageWidget(parent), m_state(state)
{
    using G = DocLoadPageState;
    // The order of the texts fixes the button index that SetShown receives and Choose is given, so
    // reordering them changes what a choice means.
    m_groups[G::DateFormat] = new RadioGroupBox(
        TextId::DateDisplayGroup, {TextId::UseDocumentSetting, TextId::MonthDayYear, TextId::DayMonthYear}, this);
    m_groups[G::TimeFormat] = new RadioGroupBox(
        TextId::TimeDisplayGroup, {TextId::UseDocumentSetting, TextId::ClockAmPm, TextId::Clock24Hour}, this);
    m_groups[G::TargetSource] = new RadioGroupBox(
        TextId::TabTarget, {TextId::UseDocumentSetting, TextId::UseApplicationSetting}, this);
    m_groups[G::UnitFormat] = new RadioGroupBox(
        TextId::UnitDisplayGroup, {TextId::UseDocumentSetting, TextId::UnitMgdl, TextId::UnitMmol}, this);
    m_groups[G::GraphReadings] = new RadioGroupBox(
        TextId::GraphDisplayGroup, {TextId::AllReadings, TextId::SelectedReadings, TextId::PromptForChoice}, this);
    m_groups[G::StackedBarGroups] = new RadioGroupBox(
        TextId::StackedXAxisGroup, {TextId::GroupByTimeRanges, TextId::GroupByEvents, TextId::PromptForChoice}, this);

    const DialogUnits units(font());
    SetUnitsSize(units.Size(229, 189));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(units.X(7), units.Y(7), units.X(7), units.Y(7));
    grid->setHorizontalSpacing(units.X(7));
    grid->setVerticalSpacing(units.Y(4));
    // The groups fill the grid row by row: group 3 goes to row 1, column 1.
    for (int group = 0; group < G::GroupCount; ++group) {
        grid->addWidget(m_groups[size_t(group)], group / 2, group % 2);
        connect(m_groups[size_t(group)], &RadioGroupBox::clicked, this, [this, group](int index) {
            // The state is set before the signal, so a slot that reads it sees the new choice.
            m_state.SetShown(G::Group(group), index);
            emit changed();
        });
    }
}

void CDocLoadPropertyPage::ShowValues()
{
    for (int group = 0; group < DocLoadPageState::GroupCount; ++group)
        m_groups[size_t(group)]->Choose(m_state.Shown(DocLoadPageState::Group(group)));
}
