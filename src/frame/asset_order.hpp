#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace palmora {

/// Names in the order by which custom level files number them.
struct AssetOrder {
    std::vector<std::string> names;

    /// From a text with one name on each line.
    static AssetOrder parse(std::string_view text);
    /// The number of the first line with that name.
    std::optional<int> numberOf(std::string_view name) const;
};

} // namespace palmora
