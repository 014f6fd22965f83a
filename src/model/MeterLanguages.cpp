/*
 * Finds day names in the flat table: language 1, day 2 is position 9, "MAR".
 */
#include "model/MeterLanguages.h"

std::string_view DayName(int language, int dayOfWeek)
{
    if (language < 0 || language >= MeterLanguageCount || dayOfWeek < 0 || dayOfWeek >= DaysPerWeek)
        return {};
    return DayNameTable[language * DaysPerWeek + dayOfWeek];
}
