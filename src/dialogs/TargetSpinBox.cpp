#include "dialogs/TargetSpinBox.h"

#include <QLineEdit>

#include "dialogs/TargetSpinText.h"

TargetSpinBox::TargetSpinBox(Scale scale, QWidget* parent)
    : QSpinBox(parent), m_scale(scale)
{
    setRange(0, scale == Scale::Mgdl ? MgdlTargetMaximum : MmolTargetMaximum);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lineEdit()->setReadOnly(true);
    // QSpinBox drew its first text before this class's form was in place.
    lineEdit()->setText(textFromValue(value()));
    // Room for the widest value, whatever the font.
    setMinimumWidth(sizeHint().width());
}

void TargetSpinBox::stepBy(int steps)
{
    QSpinBox::stepBy(steps);
    emit pressed();
}

QString TargetSpinBox::textFromValue(int value) const
{
    return m_scale == Scale::Mgdl ? MgdlTargetText(value) : MmolTargetText(value);
}

QAbstractSpinBox::StepEnabled TargetSpinBox::stepEnabled() const
{
    // Both arrows always answer, so a press at the end of the range counts.
    return StepUpEnabled | StepDownEnabled;
}
