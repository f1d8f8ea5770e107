#pragma once

#include "catalog/catalog.hpp"

#include <array>

namespace palmora::playtest {

/// Where the player can stand on this floor, and how far each such place is from him. It is much finer than the
/// enemies' grid, because he is steered through it with four keys.
class FloorMap {
public:
    /// Brings the obstacles and the distances up to date, if they have grown old.
    void survey(const Instance& player);

    /// The length of the walk to the nearest place within `reach` of the point; nothing if there is no way there.
    std::optional<double> distanceTo(Point goal, double reach) const;
    /// The point to head for now, on the way to the goal or to the nearest that he can get to it.
    Point nextStop(Point from, Point goal, double reach) const;
    /// The place with the shortest walk, of at most that length, that suits.
    std::optional<Point> nearestPlace(double longestWalk, const std::function<bool(Point)>& suits) const;

private:
    static constexpr double cellSize = 4;
    static constexpr double margin = 48; ///< Some exits lie beyond the room's edge.
    static constexpr int unreached = 1 << 30;

    void markObstacles(const Instance& player);
    void measureFrom(Point start);
    int cellAt(Point point) const;
    Point centreOf(int cell) const;
    int bestCellNear(Point goal, double reach) const;
    int closestCellTo(Point goal) const;
    bool isStraightWalk(Point from, Point to) const;

    int columns_ = 0;
    int rows_ = 0;
    int build_ = 0;
    std::int64_t markedAt_ = 0;
    std::int64_t measuredAt_ = 0;
    std::vector<std::uint8_t> blocked_;
    std::vector<int> cost_;
    std::vector<int> before_;
    std::vector<int> nearestFirst_;
    std::array<std::vector<int>, 4> buckets_; ///< The search's queue: a ring as long as the dearest move, plus one.
};

/// Whether a bullet would get from one point to the other.
bool isClearShot(Point from, Point to);

} // namespace palmora::playtest
