#pragma once

#include "bake/diagnostics.hpp"
#include "bake/words.hpp"

#include <fmt/format.h>

#include <optional>

namespace palmora::bake::rooms {

/// One line of a room file's text blocks.
struct Line {
    Place place;
    std::string text;

    /// Split at spaces outside double quotes, up to a `//` comment.
    std::vector<std::string> words() const;
    double number(const std::string& word) const;
    int whole(const std::string& word) const;

    template <class... Values>
    [[noreturn]] void fail(fmt::format_string<Values...> reason, Values&&... values) const {
        throw ContentError(place, fmt::format(reason, std::forward<Values>(values)...));
    }
};

} // namespace palmora::bake::rooms
