#include "dialogs/DelimiterSpinBox.h"

#include <QLineEdit>

#include "dialogs/TimeRangesState.h"

DelimiterSpinBox::DelimiterSpinBox(QWidget* parent) : QSpinBox(parent)
{
    setRange(DelimiterMinimum, DelimiterMaximum);
    setAlignment(Qt::AlignCenter);
    // QSpinBox drew its first text before this class's form was in place.
    lineEdit()->setText(textFromValue(value()));
}

QValidator::State DelimiterSpinBox::validate(QString& input, int& pos) const
{
    if (input.size() == 2) {
        // The character just typed stands before the cursor.
        input = input.mid(pos >= 2 ? 1 : 0, 1);
        pos = 1;
    }
    if (input.isEmpty())
        return QValidator::Intermediate;
    const int code = input.size() == 1 ? input.front().unicode() : 0;
    return code >= minimum() && code <= maximum() ? QValidator::Acceptable : QValidator::Invalid;
}

QString DelimiterSpinBox::textFromValue(int value) const
{
    return QString(QChar(char16_t(value)));
}

int DelimiterSpinBox::valueFromText(const QString& text) const
{
    return text.size() == 1 ? text.front().unicode() : value();
}
