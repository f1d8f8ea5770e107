#pragma once

#include "bake/cache.hpp"
#include "bake/sprite.hpp"

namespace palmora::bake {

/// `Cache::fetch` for sprites.
std::vector<BakedSprite> fetchSprites(const Cache& cache, const Key& key,
                                      const std::function<std::vector<BakedSprite>()>& make);

} // namespace palmora::bake
