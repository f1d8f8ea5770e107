/*
 * Splits a text into one entry for each line taken, and answers a name with its zero-based
 * position, or with nothing when no entry equals it.
 */
#include "frame/asset_order.hpp"

#include "frame/lines.hpp"

#include <algorithm>

namespace palmora {

AssetOrder AssetOrder::parse(std::string_view text) {
    AssetOrder order;
    while (!text.empty())
        order.names.emplace_back(takeLine(text));
    return order;
}

std::optional<int> AssetOrder::numberOf(std::string_view name) const {
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end())
        return std::nullopt;
    return static_cast<int>(found - names.begin());
}

} // namespace palmora
