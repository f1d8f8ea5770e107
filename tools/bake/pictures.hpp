#pragma once

#include "bake/context.hpp"
#include "bake/sprite.hpp"

namespace palmora::bake {

/// Puts out the atlas pages, pictures.json, and the names of all sprites and fonts.
void writePictures(Context& context, const std::vector<BakedSprite>& sprites);

} // namespace palmora::bake
