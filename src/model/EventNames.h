#pragma once
#include <array>
#include <string>
#include <string_view>

#include "model/MeterLanguages.h"

inline constexpr int EventCodesPerBlock = 16;

namespace EventNameDetail {

using EventBlock = std::array<std::string_view, EventCodesPerBlock>;

inline constexpr EventBlock English = {
    "None", "Fasting", "Pre Breakfast", "After Breakfast", "Pre Noon Meal", "After Noon Meal",
    "Pre Dinner", "After Dinner", "Different Food", "Bedtime", "During Night", "Pre Exercise",
    "After Exercise", "Illness", "Hypoglycemia", "Other"};
inline constexpr EventBlock Spanish = {
    "", "Ayunas", "Pre-Desayuno", "Post-Desayuno", "Pre-Comida", "Post-Comida",
    "Pre-Cena", "Post-Cena", "Comida Diferent", "Al Acostarse", "De Madrugada", "Antes Ejercicio",
    "Desp Ejercicio", "Enfermedad", "Hipoglucemia", "Otros"};
inline constexpr EventBlock French = {
    "", "A Jeun", "Avant Petit Dej", "Apres Petit Dej", "Avant Dejeuner", "Apres Dejeuner",
    "Avant Diner", "Apres Diner", "Aliments Differ", "Heure Du Couchr", "Dans La Nuit", "Avant Exercice",
    "Apres Exercice", "Maladies", "Hypoglycemie", "Autres"};
inline constexpr EventBlock Italian = {
    "", "Digiuno", "Prima Di Colaz", "Dopo Colazione", "Prima Di Pranzo", "Dopo Pranzo",
    "Prima Di Cena", "Dopo Cena", "Cibo Differente", "Prima Coricarsi", "Durante Notte", "Prima Esercizio",
    "Dopo Esercizio", "Malattia", "Ipoglicemia", "Altro"};

// One block per language: English first and last with "None" for code 0;
// Spanish, French and Italian next; the rest English with no name for code 0.
constexpr std::array<std::string_view, MeterLanguageCount * EventCodesPerBlock> BuildEventNameTable()
{
    std::array<std::string_view, MeterLanguageCount * EventCodesPerBlock> table{};
    for (int block = 0; block < MeterLanguageCount; ++block) {
        const EventBlock& names = block == 1 ? Spanish : block == 2 ? French : block == 3 ? Italian : English;
        for (int code = 0; code < EventCodesPerBlock; ++code)
            table[block * EventCodesPerBlock + code] = names[code];
        if (block >= 4 && block <= 17)
            table[block * EventCodesPerBlock] = {};
    }
    return table;
}

} // namespace EventNameDetail

inline constexpr std::array<std::string_view, MeterLanguageCount * EventCodesPerBlock> EventNameTable =
    EventNameDetail::BuildEventNameTable();

// The name at position event: codes 0 to 15 give the English names, higher
// codes fall into the later blocks. Only 0..255 are event codes; any other
// number gives the empty text.
std::string_view EventName(int event);
