#pragma once
#include <QGroupBox>

#include "dialogs/TargetSpinBox.h"
#include "model/TargetRange.h"

// "mg/dL (boundaries: low to high)": the low field, "to", the high field.
class TargetBandBox : public QGroupBox
{
    Q_OBJECT

public:
    TargetBandBox(TargetSpinBox::Scale scale, QWidget* parent = nullptr);

    TargetRange Band() const;
    void SetBand(TargetRange band);
    TargetSpinBox* Low() const { return m_low; }
    TargetSpinBox* High() const { return m_high; }

signals:
    // A press of either spin (Band() has the result).
    void pressed();

private:
    TargetSpinBox* m_low;
    TargetSpinBox* m_high;
};
