#include "resources/StringTable.h"

#include <algorithm>
#include <iterator>

namespace {
struct Entry {
    int id;
    std::string_view text;
};

// Kept sorted by id.
constexpr Entry kTable[] = {
    {TextId::AppTitle, "Kelvora"},
};
} // namespace

std::string_view LoadText(int id)
{
    auto it = std::lower_bound(std::begin(kTable), std::end(kTable), id,
                               [](const Entry& e, int wanted) { return e.id < wanted; });
    return (it != std::end(kTable) && it->id == id) ? it->text : std::string_view();
}
