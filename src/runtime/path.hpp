#pragma once

#include "runtime/ids.hpp"
#include "runtime/maths.hpp"
#include "runtime/shape.hpp"

#include <optional>
#include <span>
#include <vector>

namespace palmora {

class Instance;

/// Straight stretches from point to point, in room coordinates.
using Path = std::vector<Point>;

double lengthOf(const Path& path);
/// The point at a fraction of the path's length, from 0 to 1.
Point pointAlong(const Path& path, double position);

/// Which 16-pixel cells of a room are blocked. A partial last row or column counts as a whole one.
class PathGrid {
public:
    static constexpr int cellSize = 16;

    PathGrid() = default;
    PathGrid(double width, double height);

    bool empty() const { return blocked_.empty(); }
    /// Opens every cell of a room of that size, in the memory it has.
    void reset(double width, double height);
    void clear();
    /// Blocks every cell that the instance's shape, or that of any instance of the family, overlaps.
    void block(const Instance& instance);
    void block(KindId family);
    /// As reset() and then block() for each of them; when their shapes and frames are those of the last build, in the
    /// same order, and nothing else has changed the grid since, it is left as it is.
    void build(double width, double height, std::span<const Instance* const> obstacles);
    /// Everything outside the grid is blocked.
    bool isBlocked(Point point) const;

    /// Fills the path with a shortest route that starts exactly at `from`, even in a blocked cell, and ends exactly
    /// at `to`. Diagonal moves never cut a blocked corner. Without a route, answers false and leaves the path alone.
    bool plan(Path& path, Point from, Point to) const;

private:
    class Search;

    struct Obstacle {
        Shape shape;
        std::size_t frame = 0;
    };

    void blockShape(const Shape& shape);
    bool isBuiltFrom(int columns, int rows, std::span<const Instance* const> obstacles) const;
    int cellAt(Point point) const;
    bool isOpen(int column, int row) const;

    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::uint8_t> blocked_;
    std::optional<std::vector<Obstacle>> builtFrom_; ///< Empty once anything but build() has changed the grid.
};

} // namespace palmora
