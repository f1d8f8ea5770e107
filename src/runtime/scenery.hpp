#pragma once

#include "runtime/room.hpp"

namespace palmora::internal {

/// All of a room that is not an instance.
struct Scenery {
    Point size;
    Colour colour;
    std::vector<Background> backgrounds;
    std::vector<Tile> tiles; ///< Deepest first.
    int build = 0;
};

} // namespace palmora::internal
