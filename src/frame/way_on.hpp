#pragma once

#include "frame/exits.hpp"

// A newcomer to a cleared floor finds the way on without searching. A way off the floor shows its own arrow; where
// that arrow can lie out of view, an arrow at the edge of the view points toward it, and where the floor has a way
// back besides, the way back stays open without beckoning.

namespace palmora {

/// While that lift, exit, opening or edge of an open screen is this floor's way on, by the table or as the floor's only
/// way off, and its own arrow at `arrowAt` lies out of view, the marker at the edge of the view points toward it, as
/// long as the player is free to walk there. It bobs with `phase`, which the way's own arrow advances. `leadsTo` is
/// where it goes, for a way that is no exit of its own.
void signWayOn(const Instance& way, Point arrowAt, double phase, Room leadsTo = {});

/// Whether this floor leads on by something else than its exit zones and edges, which lead back: they stay open but
/// show no arrow.
bool isWayBackUnsigned();

} // namespace palmora
