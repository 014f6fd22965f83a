#pragma once
#include <span>
#include <string_view>

// Every text the user can see, by number. The names and texts are listed
// once, in TextList.h.
namespace TextId {
enum : int {
#define KVR_TEXT(name, id, text) name = id,
#include "resources/TextList.h"
#undef KVR_TEXT
};
}

// The text of an id; an empty view for an id the table does not know.
std::string_view LoadText(int id);

// Every id of the table, ascending.
std::span<const int> AllTextIds();
