/*
 * Checks that figures in a room can stand where they are placed, be reached on foot and arrive on
 * free floor through exits. `WalkGrid` gathers the obstacles and floods the path cells from the
 * way in; `checkRoom` builds it once and asks `faultAt` about each checked thing and spot. The
 * fault functions return a reason or an empty string, which `report` drops, so one run can list
 * many faults.
 */
#include "bake/rooms/checks.hpp"

#include "bake/rooms/doorways.hpp"
#include "bake/rooms/ground.hpp"

#include <cmath>

namespace palmora::bake::rooms {
namespace {

constexpr int figureSize = 14;
// These offsets are in the thing's own coordinates; `Pose` turns them into room coordinates.
constexpr int vehicleWalkOut = 38;
constexpr double liftStand = 25.5;
constexpr Point bigLiftStand{48, 32};

Point rounded(std::pair<double, double> point) {
    return {static_cast<int>(std::lround(point.first)), static_cast<int>(std::lround(point.second))};
}

/// Where a figure stands when it is, leaves or uses this thing; nothing for scenery.
std::optional<Point> standingPoint(const Placed& placed) {
    const Pose pose(placed);
    switch (placed.role) {
    case Role::vehicle: return rounded(pose.toRoom(0, -vehicleWalkOut));
    case Role::lift:
        return rounded(placed.kind == "objBigElevator" ? pose.toRoom(bigLiftStand.x, bigLiftStand.y)
                                                       : pose.toRoom(liftStand, liftStand));
    case Role::enemy:
    case Role::player:
    case Role::zone: return rounded(pose.toRoom(0, 0));
    default: return std::nullopt;
    }
}

// Roles are tried by rank, so a checked player anywhere in the list wins over a vehicle listed
// before it. Without a fitting thing the first spot serves; a room without spots gives nothing,
// and then no cell is flooded.
std::optional<Point> wayIn(const Room& room) {
    for (const Role role : {Role::player, Role::vehicle, Role::lift, Role::zone, Role::enemy})
        for (const Placed& placed : room.instances)
            if (placed.role == role && placed.checked)
                return standingPoint(placed);
    return room.spots.empty() ? std::nullopt : std::optional(room.spots[0].at);
}

std::string describe(const Placed& obstacle) {
    return fmt::format("the {} of line {}", obstacle.sprite->name, obstacle.line.place.line);
}

// The first test can name the obstacle. A blocked cell is told apart before reachability is asked,
// since `flood` never enters one.
std::string faultAt(const WalkGrid& grid, Point point) {
    if (const Placed* obstacle = grid.obstacleAt(point))
        return fmt::format("a figure at {}, {} is inside {}", point.x, point.y, describe(*obstacle));
    if (grid.blocked(point))
        return fmt::format("{}, {} is in a path cell that something touches (see bake --grid)", point.x, point.y);
    if (!grid.reachable(point))
        return fmt::format("{}, {} cannot be reached from the way in (see bake --grid)", point.x, point.y);
    return "";
}

// An unknown target or a computed offset leaves nothing to measure, so no fault is given here.
// Otherwise the offset is added to the standing point: 100 with a `movex` of 20 arrives at 120.
std::string arrivalFault(const Placed& exit, Point from, const std::map<std::string, const Room*>& rooms) {
    if (exit.target.empty())
        return "an exit needs a nextroom";
    const auto target = rooms.find(exit.target);
    if (target == rooms.end() || exit.computed.contains("movex") || exit.computed.contains("movey"))
        return "";
    const Point at = rounded({from.x + exit.number("movex"), from.y + exit.number("movey")});
    if (const Placed* obstacle = WalkGrid(*target->second).obstacleAt(at))
        return fmt::format("it arrives at {}, {} in {}, inside {}", at.x, at.y, exit.target, describe(*obstacle));
    if (!floorAt(*target->second, at))
        return fmt::format("it arrives at {}, {} in {}, where there is no floor", at.x, at.y, exit.target);
    return "";
}

/// The game draws a straight run of one kind with the picture of its first piece.
void checkWallRuns(const Room& room, Diagnostics& diagnostics) {
    std::map<std::pair<std::string, Point>, const BakedSprite*> runEnds;
    for (const Placed& piece : room.instances) {
        if (piece.role != Role::wall)
            continue;
        // Rounded so that the end of one piece and the start of the next match exactly as map
        // keys.
        const Point at = rounded({piece.x, piece.y});
        if (const auto run = runEnds.find({piece.kind, at}); run != runEnds.end() && run->second != piece.sprite)
            diagnostics.error(piece.line.place,
                              fmt::format("the wall changes its look at {}, {} in the middle of a run of {}", at.x,
                                          at.y, piece.kind));
        const Point end = piece.kind.ends_with('H') ? Point{at.x + wallLength, at.y} : Point{at.x, at.y + wallLength};
        runEnds[{piece.kind, end}] = piece.sprite;
    }
}

} // namespace

WalkGrid::WalkGrid(const Room& room) : room(room), obstacles(room) {
    // The index stored with each obstacle is its place in `room.instances`, by which `obstacleAt`
    // finds it again. Obstacles go in before the flood, which has to stop at them.
    for (int i = 0; i < std::ssize(room.instances); ++i)
        if (blocksPaths(room.instances[i]))
            obstacles.add(room.instances[i], i);
    if (const auto start = wayIn(room))
        flood(*start);
}

const Placed* WalkGrid::obstacleAt(Point point) const {
    // The figure is centred on the point: at 100, 50 its square starts at 93, 43.
    const auto index = obstacles.hit(Area{point.x - figureSize / 2, point.y - figureSize / 2, figureSize, figureSize});
    return index ? &room.instances[*index] : nullptr;
}

Point WalkGrid::cellOf(Point point) {
    // The mask rounds down below zero too, where division would round towards it, and needs a
    // `cellSize` that is a power of two. With cells of 8, 13 would give 8 and -3 would give -8.
    return {point.x & -cellSize, point.y & -cellSize};
}

Area WalkGrid::cellAround(Point point) {
    return {cellOf(point).x, cellOf(point).y, cellSize, cellSize};
}

void WalkGrid::flood(Point start) {
    // One ring of cells beyond the room is included, since exits may stand on its very edge.
    const Area extent{-cellSize, -cellSize, room.width + 2 * cellSize, room.height + 2 * cellSize};
    const Area inside{0, 0, room.width, room.height};
    for (std::vector<Point> open{cellOf(start)}; !open.empty();) {
        const Point cell = open.back();
        open.pop_back();
        // The order matters: a cell of the outer ring enters `reached` before the last test stops
        // the flood there, so it counts as reached but leads nowhere.
        if (!extent.contains(cell) || blocked(cell) || !reached.insert(cell).second || !inside.contains(cell))
            continue;
        for (const Point step : {Point{cellSize, 0}, {-cellSize, 0}, {0, cellSize}, {0, -cellSize}})
            open.push_back({cell.x + step.x, cell.y + step.y});
    }
}

void checkRoom(const Room& room, const std::map<std::string, const Room*>& rooms, Diagnostics& diagnostics) {
    const auto report = [&](const Line& line, const std::string& reason) {
        if (!reason.empty())
            diagnostics.error(line.place, reason);
    };
    checkWallRuns(room, diagnostics);
    checkDoorways(room, diagnostics);
    const WalkGrid grid(room);
    for (const Placed& placed : room.instances) {
        const auto point = standingPoint(placed);
        if (!point || !placed.checked)
            continue;
        report(placed.line, faultAt(grid, *point));
        // Zones and lifts double as exits and so can get two reports.
        if (placed.role == Role::zone || placed.role == Role::lift)
            report(placed.line, arrivalFault(placed, *point, rooms));
    }
    for (const Spot& spot : room.spots)
        report(spot.line, faultAt(grid, spot.at));
}

} // namespace palmora::bake::rooms
