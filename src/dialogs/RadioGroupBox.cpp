/*
 * Builds a titled box of radio buttons whose ids run from 0 in the order of the given texts, so
 * the group's checked id is the index the box takes and returns. Setting a value goes through
 * ChooseButton, which works on a plain button group too.
 */
#include "dialogs/RadioGroupBox.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialogs/GroupTitle.h"
#include "framework/Text.h"

RadioGroupBox::RadioGroupBox(TextId title, std::initializer_list<TextId> buttonTexts, QWidget* parent)
    : QGroupBox(Text(title), parent), m_buttons(new QButtonGroup(this))
{
    auto* layout = new QVBoxLayout(this);
    int index = 0;
    for (TextId text : buttonTexts) {
        auto* button = new QRadioButton(Text(text), this);
        // Several groups of a page offer the same choice ("Use document setting").
        button->setAccessibleName(Text(TextId::GroupedButtonName).arg(Text(title), Text(text)).remove(u'&'));
        // The explicit id matters: QButtonGroup's automatic ids are negative, and ChooseButton
        // would then find no button for an index.
        m_buttons->addButton(button, index++);
        layout->addWidget(button);
    }
    layout->addStretch();
    KeepTitleWhole(*this);
    // idClicked follows a click, not setChecked, so Choose changes the selection without emitting
    // clicked.
    connect(m_buttons, &QButtonGroup::idClicked, this, &RadioGroupBox::clicked);
}

int RadioGroupBox::Chosen() const
{
    return m_buttons->checkedId();
}

void RadioGroupBox::Choose(int index)
{
    ChooseButton(*m_buttons, index);
}

void ChooseButton(QButtonGroup& buttons, int index)
{
    if (QAbstractButton* button = buttons.button(index)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group cannot uncheck its last button.
    buttons.setExclusive(false);
    for (QAbstractButton* button : buttons.buttons())
        button->setChecked(false);
    buttons.setExclusive(true);
}
