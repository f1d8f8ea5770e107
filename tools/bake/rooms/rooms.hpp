#pragma once

#include "bake/context.hpp"
#include "bake/sprite.hpp"

namespace palmora::bake {

/// Checks every file of content/rooms/ and writes its layout.
void bakeRooms(Context& context, const std::vector<BakedSprite>& sprites);

/// The whole room from above. With `grid` it also shows coordinates and the cells in which nobody can walk.
Image pictureOfRoom(Context& context, const std::vector<BakedSprite>& sprites, const std::string& room, bool grid);

} // namespace palmora::bake
