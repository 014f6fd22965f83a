/*
 * Decides whether a line is the meter's strip prompt by plain byte search. The array size must
 * match the list: a slot left without a word would be empty, and an empty word matches every line.
 */
#include "meter/protocol/PromptWords.h"

const std::array<std::string_view, 33> PromptWords = {
    "INSER", "STRIP", "TIRA", "PONGA", "BANDE", "STRIS",
    "  IN", "FITA", "INSIRA", "STICKA", "SATTIN", "EINLEG",
    "STREIF", "))))))", ")))   ", "INDS[T", "LIUSKA", "ASETA",
    "STRIM", "SETT I", "PASEK", "W<OZYC", "  BE", "CSIKOT",
    " KOY", "BANTI", "PRUH", "VLOZ", "TAINIA", "BA^TE",
    "_O^OCK", "BBE;J", "IN   ",
};

bool ContainsPromptWord(const QByteArray& line)
{
    const std::string_view text(line.constData(), size_t(line.size()));
    for (std::string_view word : PromptWords) {
        if (text.find(word) != std::string_view::npos)
            return true;
    }
    return false;
}
