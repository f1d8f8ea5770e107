#pragma once

#include "bake/context.hpp"
#include "bake/sprite.hpp"

namespace palmora::bake {

/// Composes the sprites that content/figures/ declares from their bodies, weapons and poses.
std::vector<BakedSprite> bakeFigures(Context& context);

} // namespace palmora::bake
