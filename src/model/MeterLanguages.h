#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The meter's prompt languages. A document stores the index into
// MeterLanguageTable as its meter language.
struct MeterLanguage {
    std::string_view Token;        // how the meter names the language in its replies
    std::string_view DisplayName;  // how the program names it
};

inline constexpr int MeterLanguageCount = 19;

inline constexpr std::array<MeterLanguage, MeterLanguageCount> MeterLanguageTable = {{
    {"ENGL", "English"},   {"ESPAN", "Spanish"},   {"FRANC", "French"},
    {"ITALI", "Italian"},  {"NEDER", "Dutch"},     {"PORT", "Portuguese"},
    {"SVENS", "Swedish"},  {"DEUTS", "German"},    {"OXOOXO", "Symbolic"},
    {"DANSK", "Danish"},   {"SUOMI", "Finnish"},   {"NORSK", "Norwegian"},
    {"POLSKI", "Polish"},  {"MAGYAR", "Hungarian"}, {"TURKCE", "Turkish"},
    {"CESKY", "Czech"},    {"E^^/KA", "Greek"},    {"PRCCK", "Russian"},
    {"BRIT", "British"},
}};

inline constexpr int DaysPerWeek = 7;

namespace MeterLanguageDetail {

using DayRow = std::array<std::string_view, DaysPerWeek>;

// Sunday to Saturday as the meter writes them; the Dutch names end in a blank.
inline constexpr std::array<DayRow, 9> OwnDayNames = {{
    {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"},
    {"DOM", "LUN", "MAR", "MIE", "JUE", "VIE", "SAB"},
    {"DIM", "LUN", "MAR", "MER", "JEU", "VEN", "SAM"},
    {"DOM", "LUN", "MAR", "MER", "GIO", "VEN", "SAB"},
    {"ZO ", "MA ", "DI ", "WO ", "DO ", "VR ", "ZA "},
    {"DOM", "SEG", "TER", "QUA", "QUI", "SEX", "SAB"},
    {"SON", "MAN", "TIS", "ONS", "TOR", "FRE", "LOR"},
    {"SON", "MON", "DIE", "MIT", "DON", "FRE", "SAM"},
    {"-7-", "-1-", "-2-", "-3-", "-4-", "-5-", "-6-"},
}};

// The later languages write their days as the English do.
constexpr std::array<std::string_view, MeterLanguageCount * DaysPerWeek> BuildDayNameTable()
{
    std::array<std::string_view, MeterLanguageCount * DaysPerWeek> table{};
    for (int language = 0; language < MeterLanguageCount; ++language) {
        const DayRow& row = language < int(OwnDayNames.size()) ? OwnDayNames[language] : OwnDayNames[0];
        for (int day = 0; day < DaysPerWeek; ++day)
            table[language * DaysPerWeek + day] = row[day];
    }
    return table;
}

} // namespace MeterLanguageDetail

// Flat: position = language index * 7 + day of week.
inline constexpr std::array<std::string_view, MeterLanguageCount * DaysPerWeek> DayNameTable =
    MeterLanguageDetail::BuildDayNameTable();

// The meter's name for the day. A language outside 0..18 or a day outside
// 0..6 (a damaged file) gives the empty text rather than another language's
// day.
std::string_view DayName(int language, int dayOfWeek);
