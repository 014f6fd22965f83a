#include "dialogs/TargetSpinText.h"

QString MgdlTargetText(int value)
{
    return QString::asprintf("%d.0", value);
}

QString MmolTargetText(int tenths)
{
    // asprintf formats in the C locale: always a decimal point.
    return QString::asprintf("%.1f", tenths / 10.0);
}
