#pragma once

#include "bake/context.hpp"
#include "bake/sprite.hpp"

namespace palmora::bake {

/// Every sprite that has a source, sorted by name.
std::vector<BakedSprite> bakeSprites(Context& context);

/// Runs every stage. The results are in `context.output` and the faults in `context.diagnostics`.
void bakeEverything(Context& context);

} // namespace palmora::bake
