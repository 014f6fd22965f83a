#pragma once
#include <QString>

// The target and glucose band fields of the options sheet, Document Properties
// and the graph glucose ranges: one spin step is 1 mg/dL or a tenth of a mmol/L.
inline constexpr int MgdlTargetMaximum = 600;
inline constexpr int MmolTargetMaximum = 333; // tenths: 33.3 mmol/L

// 80 -> "80.0"
QString MgdlTargetText(int value);
// 44 tenths -> "4.4"
QString MmolTargetText(int tenths);
