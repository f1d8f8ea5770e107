#pragma once

#include "bake/rooms/layout.hpp"

namespace palmora::bake::rooms {

/// Reports each way through a wall that the player's box does not fit through: the gap of a door, or a gap that the
/// plan leaves between two pieces in one line. A lane as wide as the player must run free from where he stands wholly
/// before the wall to where he stands wholly beyond it; the report names what narrows it, and where.
void checkDoorways(const Room& room, Diagnostics& diagnostics);

} // namespace palmora::bake::rooms
