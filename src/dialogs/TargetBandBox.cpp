/*
 * Pairs two spin boxes of one scale as a low and a high bound, passed in and out as one
 * TargetRange counted in spin steps: whole mg/dL or tenths of mmol/L. The fields are independent,
 * neither limits the other, and a press of either is passed on as the box's own signal.
 */
#include "dialogs/TargetBandBox.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>

#include "dialogs/GroupTitle.h"
#include "framework/Text.h"

TargetBandBox::TargetBandBox(TargetSpinBox::Scale scale, QWidget* parent)
    : QGroupBox(Text(scale == TargetSpinBox::Scale::Mgdl ? TextId::MgdlBoundsGroup : TextId::MmolBoundsGroup), parent)
    , m_low(new TargetSpinBox(scale, this))
    , m_high(new TargetSpinBox(scale, this))
{
    // The two fields share the box's title; each is named by its boundary.
    const QString unit = Text(scale == TargetSpinBox::Scale::Mgdl ? TextId::UnitMgdl : TextId::UnitMmol);
    m_low->setAccessibleName(Text(TextId::BoundLowName).arg(unit));
    m_high->setAccessibleName(Text(TextId::BoundHighName).arg(unit));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_low);
    auto* to = new QLabel(Text(TextId::BoundsTo), this);
    to->setTextFormat(Qt::PlainText);
    layout->addWidget(to);
    layout->addWidget(m_high);
    layout->addStretch();
    KeepTitleWhole(*this);
    connect(m_low, &TargetSpinBox::pressed, this, &TargetBandBox::pressed);
    connect(m_high, &TargetSpinBox::pressed, this, &TargetBandBox::pressed);
}

TargetRange TargetBandBox::Band() const
{
    return {uint32_t(m_low->value()), uint32_t(m_high->value())};
}

void TargetBandBox::SetBand(TargetRange band)
{
    // Limited as uint32_t before the cast to int: 4000000000 would turn negative in the cast, and
    // setValue would settle on 0 instead of the maximum.
    m_low->setValue(int(std::min<uint32_t>(band.Low, uint32_t(m_low->maximum()))));
    m_high->setValue(int(std::min<uint32_t>(band.High, uint32_t(m_high->maximum()))));
}
