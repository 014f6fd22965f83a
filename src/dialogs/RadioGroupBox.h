#pragma once
#include <initializer_list>

#include <QGroupBox>

#include "resources/StringTable.h"

class QButtonGroup;

// Checks the button of `index` in an exclusive group; an index without a
// button (a hand-edited value) checks none.
void ChooseButton(QButtonGroup& buttons, int index);

// A group box of radio buttons whose value is the index of the chosen one.
class RadioGroupBox : public QGroupBox
{
    Q_OBJECT

public:
    RadioGroupBox(TextId title, std::initializer_list<TextId> buttonTexts, QWidget* parent = nullptr);

    // -1 when none is chosen.
    int Chosen() const;
    // A value without a button (hand-edited) chooses none.
    void Choose(int index);
    QButtonGroup* Buttons() const { return m_buttons; }

signals:
    // The user chose a button.
    void clicked(int index);

private:
    QButtonGroup* m_buttons;
};
