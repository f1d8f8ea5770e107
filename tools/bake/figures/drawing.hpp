#pragma once

#include "bake/figures/vector.hpp"
#include "bake/toml.hpp"

#include <string>
#include <vector>

namespace palmora::bake::figures {

/// A hand-drawn grid of letters. The body that wears or holds it decides which colour each letter is.
class Drawing {
public:
    static constexpr char clear = '.';

    Drawing() = default;

    /// Reads rows that are separated by white space. Throws `ContentError` unless they are equally long.
    explicit Drawing(const toml::node& source);

    bool empty() const { return rows.empty(); }
    int width() const { return empty() ? 0 : static_cast<int>(rows.front().size()); }
    int height() const { return static_cast<int>(rows.size()); }
    Vector centre() const { return {std::floor(width() / 2.0), std::floor(height() / 2.0)}; }
    const Place& place() const { return where; }

    char at(double x, double y) const;

    /// Like `at`, with the stair steps of diagonals cut off, so that the drawing keeps clean lines when it is turned.
    char smoothAt(double x, double y) const;

    /// Like `at`, with the drawing repeated in all directions.
    char tiledAt(double x, double y) const;

private:
    Place where;
    std::vector<std::string> rows;
    std::vector<std::string> fineRows;
};

} // namespace palmora::bake::figures
