#pragma once

#include "bake/rooms/layout.hpp"

namespace palmora::bake::rooms {

/// Covers an area with a floor. A set wider than it is tall is a strip of square variants, the first the commonest.
void layFloor(Room& room, const BakedSprite& set, Area area, int depth = depth::floor);

/// Obeys one line of a room's `ground`.
void readGround(Room& room, const Line& line, const Names& names);

/// Strews each floor with the stains or cracks that its tile set asks for.
void wearFloors(Room& room, const Names& names, const Line& blame);

/// Shades the floor along the walls, and covers their joints and ends with posts.
void dressWalls(Room& room, const Names& names);

/// The tile set of the topmost floor at a point, if there is one.
const BakedSprite* floorAt(const Room& room, Point point);

} // namespace palmora::bake::rooms
