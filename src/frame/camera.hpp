#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// Centres the view on the point, within the room's limits.
void scrCenterOn(Point point);
/// Moves the view a twentieth of the way to the target and tilts it by where the caller stands, within the limits.
void scrCameraPan(const Instance& caller, Point target);
/// Whether the player centres the view on himself when this room starts.
bool scrCheckCenterOn();
/// Applies the room's limits to the view's position and tilt.
void scrLimitView();
/// Keeps the view a little inside all four of the room's edges.
void keepViewInsideJungleMargin();

/// Moves the view's centre that fraction of the way to the target. No limits apply.
void easeViewToward(Point target, double fraction);
/// Tilts the view more, the further the point lies toward a corner of the room. No limits apply.
void tiltViewFor(Point point);

} // namespace palmora
