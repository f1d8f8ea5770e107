#pragma once

#include "frame/actor.hpp"

// Each walk ends the walker's current path and plans a new one on the room's grid. He has arrived when his
// path_position is 1. Without a route he follows no path and is put at rest (by scrChase: set searching).

namespace palmora {

inline constexpr double runningPace = 2.5;
inline constexpr double walkingPace = 1.5;

/// Builds the room's grid anew from the walls, furniture, glass and locked doors as they are now.
void scrInitPathFinding();
/// The grid of the current room, built on first use.
PathGrid& roomGrid();

/// Runs to a roomy spot near the point. Leaves the walker's scale at 1.
void scrChase(Actor& walker, Point to);
/// A follower hurries to a roomy spot beside the point. Leaves the walker's scale at 1.
void scrSwanChase(Actor& walker, Point to);
/// Strolls to somewhere within 12 pixels of the point. Leaves the walker's scale at 1.
void scrGoTo(Actor& walker, Point to);
void scrGoToExactSpeed(Actor& walker, Point to, double pace);
void scrGoToExact(Actor& walker, Point to);
void scrDragToExact(Actor& walker, Point to);
/// Runs home, after moving the home point clear of any obstacle. Leaves the walker's scale at 1.
void scrReturnToStart(Actor& walker, double& startx, double& starty);

} // namespace palmora
