#include "model/MeterLanguages.h"

std::string DayName(int language, int dayOfWeek)
{
    if (language < 0 || language >= MeterLanguageCount || dayOfWeek < 0 || dayOfWeek >= DaysPerWeek)
        return {};
    return std::string(DayNameTable[language * DaysPerWeek + dayOfWeek]);
}
