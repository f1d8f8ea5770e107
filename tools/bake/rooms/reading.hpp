#pragma once

#include "bake/context.hpp"
#include "bake/rooms/layout.hpp"

namespace palmora::bake::rooms {

/// Reads one room file. A bad line of `ground` or `place` is reported and skipped; other faults throw.
Room readRoom(Context& context, const std::filesystem::path& file, const Names& names);

} // namespace palmora::bake::rooms
