#pragma once

#include "catalog/catalog.hpp"

// Keeping figures out of walls, and on their own side of them.

namespace palmora {

/// Whether a wall, glass, a locked door or any solid but furniture lies between the points, switched on or not.
/// Whatever `from` is already inside does not count.
bool isWalledOff(Point from, Point to);

/// Moves a figure that overlaps an obstacle to the nearest free place on its own side, if there is one close by.
/// Leaves the walls solid.
void stepClear(Instance& figure);

} // namespace palmora
