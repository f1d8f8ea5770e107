#pragma once

#include "bake/rooms/shape.hpp"

namespace palmora::bake::rooms {

constexpr int cellSize = 16;

/// The grid on which the game plans its paths, and the part of it that can be walked to from the room's way in.
class WalkGrid {
public:
    explicit WalkGrid(const Room& room);

    bool blocked(Point point) const { return obstacles.hit(cellAround(point)).has_value(); }
    bool reachable(Point point) const { return reached.contains(cellOf(point)); }
    /// The obstacle that a figure standing here would be inside.
    const Placed* obstacleAt(Point point) const;

private:
    static Point cellOf(Point point);
    static Area cellAround(Point point);
    void flood(Point start);

    const Room& room;
    Occupancy obstacles;
    std::set<Point> reached;
};

/// Reports all that would spoil play in this room. Exits are followed into whichever of `rooms` they lead to.
void checkRoom(const Room& room, const std::map<std::string, const Room*>& rooms, Diagnostics& diagnostics);

} // namespace palmora::bake::rooms
