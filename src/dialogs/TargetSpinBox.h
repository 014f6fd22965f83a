#pragma once
#include <QSpinBox>

// A target or glucose band boundary: a read-only, right-aligned number stepped by its arrows
// or the arrow keys, in whole mg/dL or tenths of mmol/L. Every press is
// reported, also at the end of the range, where the value stays.
class TargetSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    enum class Scale { Mgdl, MmolTenths };
    explicit TargetSpinBox(Scale scale, QWidget* parent = nullptr);

    void stepBy(int steps) override;

signals:
    void pressed();

protected:
    QString textFromValue(int value) const override;
    StepEnabled stepEnabled() const override;

private:
    Scale m_scale;
};
