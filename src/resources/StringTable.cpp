/*
 * Finds the program's texts by number in a table that TextList.h fills at compile time, and lists
 * the numbers in use.
 */
#include "resources/StringTable.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {
struct Entry {
    int id;
    std::string_view text;
};

// Sorted by id, as TextList.h is.
constexpr Entry Texts[] = {
#define KVR_TEXT(name, id, text) {id, text},
#include "resources/TextList.h"
#undef KVR_TEXT
};

constexpr auto SortedIds = [] {
    std::array<int, std::size(Texts)> ids{};
    for (std::size_t i = 0; i < ids.size(); ++i)
        ids[i] = Texts[i].id;
    return ids;
}();
} // namespace

std::string_view LoadText(TextId id)
{
    const int number = static_cast<int>(id);
    // The search stops at the first id not below the wanted one, which may be a different id: 107
    // stops at 61461, so the comparison below gives an empty view.
    auto it = std::lower_bound(std::begin(Texts), std::end(Texts), number,
                               [](const Entry& e, int wanted) { return e.id < wanted; });
    return (it != std::end(Texts) && it->id == number) ? it->text : std::string_view();
}

std::span<const int> AllTextIds()
{
    return SortedIds;
}
