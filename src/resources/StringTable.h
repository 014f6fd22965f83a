#pragma once
#include <span>
#include <string_view>

// Every text the user can see, by number. The names and texts are listed
// once, in TextList.h.
enum class TextId : int {
    None = 0, // no text
#define KVR_TEXT(name, id, text) name = id,
#include "resources/TextList.h"
#undef KVR_TEXT
};

// The text `step` places after `first`, for texts numbered in a row.
constexpr TextId Offset(TextId first, int step)
{
    return TextId(static_cast<int>(first) + step);
}

// The text of an id; an empty view for an id the table does not know.
std::string_view LoadText(TextId id);

// Every id of the table, ascending.
std::span<const int> AllTextIds();
