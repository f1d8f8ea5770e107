#include "bake/stages.hpp"

#include <algorithm>

namespace palmora::bake {

std::vector<BakedSprite> bakeSprites(Context& context) {
    using SpriteStage = std::vector<BakedSprite> (*)(Context&);
    const std::vector<SpriteStage> stages = {};

    std::vector<BakedSprite> sprites;
    for (const SpriteStage stage : stages)
        context.diagnostics.attempt([&] { std::ranges::move(stage(context), std::back_inserter(sprites)); });
    std::ranges::stable_sort(sprites, {}, &BakedSprite::name);
    return sprites;
}

void bakeEverything(Context& context) {
    std::vector<BakedSprite> sprites = bakeSprites(context);
}

} // namespace palmora::bake
