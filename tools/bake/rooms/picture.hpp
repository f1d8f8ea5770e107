#pragma once

#include "bake/rooms/layout.hpp"

namespace palmora::bake::rooms {

/// The room as an author wants to see it, enlarged. Kinds without a picture are labelled crosses.
Image drawRoom(const Room& room, bool grid);

} // namespace palmora::bake::rooms
