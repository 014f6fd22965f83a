#pragma once
#include <QByteArray>

#include <array>
#include <string_view>

// The words of the meter's "insert a strip" prompt in each of its display
// languages, as the meter writes them; blanks belong to the words.
extern const std::array<std::string_view, 33> PromptWords;

// True when the line holds one of the prompt words (searched in table order).
bool ContainsPromptWord(const QByteArray& line);
