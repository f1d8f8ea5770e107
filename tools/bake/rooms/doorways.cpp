#include "bake/rooms/doorways.hpp"

#include "bake/rooms/shape.hpp"

#include <algorithm>
#include <cmath>

namespace palmora::bake::rooms {
namespace {

/// The side of the player's collision box.
constexpr int playerWidth = 14;

/// A way through a wall.
struct Doorway {
    const Placed* door = nullptr; ///< Nothing for an open gap.
    const Placed* jamb = nullptr; ///< The piece before an open gap, whose line is blamed.
    bool across = false;          ///< The wall runs left to right, so one walks through it up or down.
    Area gap;                     ///< The wall's own band between the jambs.
};

/// The widest stretch of a doorway that is free from one side to the other, and what narrows it.
struct Lane {
    int width = 0;
    std::vector<std::pair<const Placed*, Area>> blockers; ///< Each with the part of the way through that it takes.
};

int rounded(double value) {
    return static_cast<int>(std::lround(value));
}

Area boundsOf(const std::vector<Point>& pixels) {
    if (pixels.empty())
        return {};
    Point low = pixels[0], high = pixels[0];
    for (const Point pixel : pixels) {
        low = {std::min(low.x, pixel.x), std::min(low.y, pixel.y)};
        high = {std::max(high.x, pixel.x), std::max(high.y, pixel.y)};
    }
    return {low.x, low.y, high.x - low.x + 1, high.y - low.y + 1};
}

Area overlap(Area a, Area b) {
    const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width), bottom = std::min(a.y + a.height, b.y + b.height);
    return right > left && bottom > top ? Area{left, top, right - left, bottom - top} : Area{};
}

bool isEmpty(Area area) {
    return area.width <= 0 || area.height <= 0;
}

/// A piece of wall, glass or bars of the usual length, as the plan lays them; whether it lies across.
std::optional<bool> pieceLies(const Placed& piece) {
    if (!blocksPaths(piece) || piece.role == Role::door || !piece.sprite || piece.angle() != 0 ||
        piece.number("image_xscale", 1) != 1 || piece.number("image_yscale", 1) != 1)
        return std::nullopt;
    const Image& frame = piece.sprite->frames[0];
    if (frame.width == wallLength && frame.height == wallThickness)
        return true;
    if (frame.width == wallThickness && frame.height == wallLength)
        return false;
    return std::nullopt;
}

/// The door as it hangs shut, whatever angle it was placed at.
Placed shut(const Placed& door) {
    Placed closed = door;
    closed.placedAngle = 0;
    closed.numbers.erase("image_angle");
    return closed;
}

std::optional<Doorway> doorwayOf(const Placed& door) {
    if (!door.sprite)
        return std::nullopt;
    const Area leaf = boundsOf(footprint(shut(door)));
    if (isEmpty(leaf))
        return std::nullopt;
    const bool across = leaf.width > leaf.height;
    // A door is placed on its wall's line and hangs in the middle of that wall.
    const Area gap = across ? Area{leaf.x, rounded(door.number("y", door.y)), leaf.width, wallThickness}
                            : Area{rounded(door.number("x", door.x)), leaf.y, wallThickness, leaf.height};
    return Doorway{&door, nullptr, across, gap};
}

/// The gaps of one piece's length between two pieces in one line, where the plan leaves out a wall.
void addOpenGaps(const Room& room, std::vector<Doorway>& found) {
    std::map<std::pair<bool, Point>, const Placed*> pieces;
    std::set<std::pair<bool, Point>> doors;
    for (const Placed& placed : room.instances) {
        if (const auto across = pieceLies(placed))
            pieces.insert({{*across, {rounded(placed.x), rounded(placed.y)}}, &placed});
        else if (placed.role == Role::door)
            if (const auto doorway = doorwayOf(placed))
                doors.insert({doorway->across, {doorway->gap.x, doorway->gap.y}});
    }
    const auto filled = [&](bool across, Point at) {
        return pieces.contains({across, at}) || doors.contains({across, at});
    };
    for (const auto& [where, piece] : pieces) {
        const auto& [across, at] = where;
        const Point step = across ? Point{wallLength, 0} : Point{0, wallLength};
        const Point gap{at.x + step.x, at.y + step.y};
        if (filled(across, gap) || !filled(across, {gap.x + step.x, gap.y + step.y}))
            continue;
        const Area band =
            across ? Area{gap.x, gap.y, wallLength, wallThickness} : Area{gap.x, gap.y, wallThickness, wallLength};
        found.push_back({nullptr, piece, across, band});
    }
}

/// The doorway's band together with the room that the player needs on either side of it to stand clear.
Area approach(const Doorway& doorway) {
    const Area gap = doorway.gap;
    return doorway.across ? Area{gap.x, gap.y - playerWidth, gap.width, gap.height + 2 * playerWidth}
                          : Area{gap.x - playerWidth, gap.y, gap.width + 2 * playerWidth, gap.height};
}

Lane widestLane(const std::vector<bool>& blocked) {
    Lane best;
    for (int start = 0; start < std::ssize(blocked);) {
        if (blocked[start]) {
            ++start;
            continue;
        }
        int end = start;
        while (end < std::ssize(blocked) && !blocked[end])
            ++end;
        best.width = std::max(best.width, end - start);
        start = end;
    }
    return best;
}

std::string span(Area area) {
    return fmt::format("x {} to {}, y {} to {}", area.x, area.x + area.width, area.y, area.y + area.height);
}

std::string nameOf(const Doorway& doorway) {
    if (doorway.door)
        return fmt::format("the doorway of the {} at {}, {}", doorway.door->kind, doorway.gap.x, doorway.gap.y);
    return fmt::format("the gap in the wall at {}, {}", doorway.gap.x, doorway.gap.y);
}

std::string describeBlockers(const Lane& lane) {
    std::vector<std::string> parts;
    for (const auto& [blocker, taken] : lane.blockers)
        parts.push_back(fmt::format("the {} of line {} takes {}",
                                    blocker->sprite ? blocker->sprite->name : blocker->kind, blocker->line.place.line,
                                    span(taken)));
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i)
        text += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
    return text;
}

std::vector<Doorway> doorwaysOf(const Room& room) {
    std::vector<Doorway> found;
    for (const Placed& placed : room.instances)
        if (placed.role == Role::door && placed.checked)
            if (const auto doorway = doorwayOf(placed))
                found.push_back(*doorway);
    addOpenGaps(room, found);
    return found;
}

/// The lane runs straight through, so whatever stands anywhere in the way takes its stretch of the doorway.
Lane laneThrough(const Room& room, const Doorway& doorway) {
    const Area region = approach(doorway);
    std::vector<bool> blocked(doorway.across ? region.width : region.height, false);
    std::vector<std::pair<const Placed*, Area>> blockers;
    for (const Placed& placed : room.instances) {
        if (&placed == doorway.door || !blocksPaths(placed) || !placed.sprite)
            continue;
        if (isEmpty(overlap(Pose(placed).bounds(), region)))
            continue;
        std::vector<Point> inside;
        for (const Point pixel : footprint(placed))
            if (region.contains(pixel))
                inside.push_back(pixel);
        if (inside.empty())
            continue;
        blockers.push_back({&placed, boundsOf(inside)});
        for (const Point pixel : inside)
            blocked[doorway.across ? pixel.x - region.x : pixel.y - region.y] = true;
    }
    Lane lane = widestLane(blocked);
    lane.blockers = std::move(blockers);
    return lane;
}

} // namespace

void checkDoorways(const Room& room, Diagnostics& diagnostics) {
    for (const Doorway& doorway : doorwaysOf(room)) {
        const Lane lane = laneThrough(room, doorway);
        if (lane.width >= playerWidth)
            continue;
        const Placed& blame = doorway.door ? *doorway.door : *doorway.jamb;
        diagnostics.error(blame.line.place,
                          fmt::format("the player ({} px) cannot pass {}: {}, so that the widest lane free from {} px "
                                      "before the wall to {} px beyond it is {} px",
                                      playerWidth, nameOf(doorway), describeBlockers(lane), playerWidth, playerWidth,
                                      lane.width));
    }
}

} // namespace palmora::bake::rooms
