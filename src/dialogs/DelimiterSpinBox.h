#pragma once
#include <QSpinBox>

// The logbook delimiter: a character code stepped by the arrows, shown as the
// character itself. A character typed into the field takes the place of the
// one shown.
class DelimiterSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit DelimiterSpinBox(QWidget* parent = nullptr);

    QValidator::State validate(QString& input, int& pos) const override;

protected:
    QString textFromValue(int value) const override;
    int valueFromText(const QString& text) const override;
};
