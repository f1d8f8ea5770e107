#pragma once

#include "runtime/room.hpp"

namespace palmora::internal {

/// Nothing for a room that has no baked file. Throws if the file is damaged.
std::optional<RoomLayout> readRoomLayout(Room room);

} // namespace palmora::internal
