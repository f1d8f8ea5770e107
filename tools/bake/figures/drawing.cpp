/*
 * Turns rows of text into a grid of letters that can be read at fractional positions. The
 * constructor checks the rows and derives an enlarged copy from them once. The three lookups all
 * go through letterAt, which answers clear outside the grid.
 */
#include "bake/figures/drawing.hpp"

#include "bake/words.hpp"

namespace palmora::bake::figures {
namespace {

using Rows = std::vector<std::string>;

// Has to match the two doublings in the constructor: 2 * 2.
constexpr int fineness = 4;

char letterAt(const Rows& rows, double x, double y) {
    // With no rows a test on x or y has already succeeded, so front() is not reached.
    if (x < 0 || y < 0 || y >= static_cast<double>(rows.size()) || x >= static_cast<double>(rows.front().size()))
        return Drawing::clear;
    return rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
}

/// Twice the size. A quarter of a cell joins the two neighbours beside it when they form a diagonal.
Rows doubled(const Rows& rows) {
    Rows result(rows.size() * 2, std::string(rows.front().size() * 2, Drawing::clear));
    for (int y = 0; y < std::ssize(result); ++y) {
        for (int x = 0; x < std::ssize(result[y]); ++x) {
            const auto near = [&](int dx, int dy) { return letterAt(rows, x / 2 + dx, y / 2 + dy); };
            const int dx = x % 2 ? 1 : -1;
            const int dy = y % 2 ? 1 : -1;
            // With "#." above ".#", the lower left quarter of the top right cell has # to its left
            // and below it and clear on the opposite sides, so it becomes #.
            const bool diagonal =
                near(dx, 0) == near(0, dy) && near(dx, 0) != near(0, -dy) && near(0, dy) != near(-dx, 0);
            result[y][x] = diagonal ? near(dx, 0) : near(0, 0);
        }
    }
    return result;
}

} // namespace

Drawing::Drawing(const toml::node& source) : where(placeOf(source)) {
    for (const std::string& row : words(valueOf<std::string>(source))) {
        if (!empty() && std::ssize(row) != width())
            throw ContentError(where, "the row \"" + row + "\" is not as long as the first");
        rows.push_back(row);
    }
    if (!empty())
        fineRows = doubled(doubled(rows));
}

char Drawing::at(double x, double y) const {
    return letterAt(rows, x, y);
}

char Drawing::smoothAt(double x, double y) const {
    return letterAt(fineRows, x * fineness, y * fineness);
}

char Drawing::tiledAt(double x, double y) const {
    if (empty())
        return clear;
    // floor also brings negative positions into range: with a width of 4, x = -1 becomes -1 + 4 =
    // 3.
    return at(x - width() * std::floor(x / width()), y - height() * std::floor(y / height()));
}

} // namespace palmora::bake::figures
