#pragma once
#include <string_view>

// Every text the user can see, by number. Numbers below 100000 are the
// program's own string-table numbers; texts that never had a number get ids
// from 100000 up. Texts are UTF-8 (in practice ASCII).
namespace TextId {
enum : int {
    AppTitle = 100000,
};
}

// The text of an id; an empty view for an id the table does not know.
std::string_view LoadText(int id);
