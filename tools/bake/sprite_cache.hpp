/*
 * Keeps lists of baked sprites in a Cache and gets them back by key, so that they are made only
 * when the key is not found.
 */
#pragma once

#include "bake/cache.hpp"
#include "bake/sprite.hpp"

namespace palmora::bake {

/// `Cache::find`, `store` and `fetch` for sprites.
std::optional<std::vector<BakedSprite>> findSprites(const Cache& cache, const Key& key);
void storeSprites(const Cache& cache, const Key& key, const std::vector<BakedSprite>& sprites);
std::vector<BakedSprite> fetchSprites(const Cache& cache, const Key& key,
                                      const std::function<std::vector<BakedSprite>()>& make);

} // namespace palmora::bake
