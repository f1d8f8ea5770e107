#pragma once

#include "bake/context.hpp"
#include "bake/sprite.hpp"

namespace palmora::bake {

/// The sprites of content/sprites/.
std::vector<BakedSprite> bakeSvgSprites(Context& context);

} // namespace palmora::bake
