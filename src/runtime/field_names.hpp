#pragma once

#include <array>
#include <string_view>

namespace palmora {

/// How many names a comma-separated list of field names holds.
constexpr std::size_t countNames(std::string_view names) {
    std::size_t count = 1;
    for (const char letter : names)
        count += letter == ',' ? 1 : 0;
    return count;
}

/// The names of a field list, split apart while compiling so that a visit need not read the list again.
template <std::size_t Count>
constexpr std::array<std::string_view, Count> splitNames(std::string_view names) {
    std::array<std::string_view, Count> split{};
    for (std::string_view& name : split) {
        const std::size_t comma = names.find(',');
        name = names.substr(0, comma);
        names.remove_prefix(std::min(names.find_first_not_of(", ", comma), names.size()));
    }
    return split;
}

} // namespace palmora

/// The names of the fields given, as a constant array made once.
#define FIELD_NAMES(...)                                                                                               \
    ([]() -> const auto& {                                                                                             \
        static constexpr auto names = ::palmora::splitNames<::palmora::countNames(#__VA_ARGS__)>(#__VA_ARGS__);        \
        return names;                                                                                                  \
    }())
