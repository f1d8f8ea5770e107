/*
 * Runs the stages of a bake in a fixed order. The sprites come first, because the order, room and
 * picture stages all take the finished list. bakeSprites joins the lists of its own stages, sorts
 * them and checks the names before anything else uses them.
 */
#include "bake/stages.hpp"

#include "bake/audio/audio.hpp"
#include "bake/figures/figures.hpp"
#include "bake/order.hpp"
#include "bake/pictures.hpp"
#include "bake/rooms/rooms.hpp"
#include "bake/svg/sprites.hpp"
#include "bake/text.hpp"
#include "bake/words.hpp"
#include "runtime/asset.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace palmora::bake {
namespace {

/// The game knows a sprite by the hash of its name, so two that share one cannot both exist.
void checkNames(const std::vector<BakedSprite>& sprites, Diagnostics& diagnostics) {
    std::map<std::uint32_t, const BakedSprite*> byHash;
    for (const BakedSprite& sprite : sprites) {
        if (!isIdentifier(sprite.name))
            diagnostics.error(sprite.place, fmt::format("'{}' cannot be a sprite's name", sprite.name));
        // The first sprite with a hash stays in the map, and later ones are reported against it.
        // The same name used twice is caught here too, as it gives the same hash.
        const auto [other, added] = byHash.emplace(hashName(sprite.name), &sprite);
        if (!added)
            diagnostics.error(sprite.place, fmt::format("{} clashes with {} at {}", sprite.name, other->second->name,
                                                        other->second->place.text()));
    }
}

} // namespace

std::vector<BakedSprite> bakeSprites(Context& context) {
    using SpriteStage = std::vector<BakedSprite> (*)(Context&);
    const std::vector<SpriteStage> stages = {bakeFigures, bakeSvgSprites};

    std::vector<BakedSprite> sprites;
    // A stage that throws adds nothing, since its list is moved over only after it returns, and
    // the next stage still runs.
    for (const SpriteStage stage : stages)
        context.diagnostics.attempt([&] { std::ranges::move(stage(context), std::back_inserter(sprites)); });
    std::ranges::stable_sort(sprites, {}, &BakedSprite::name);
    checkNames(sprites, context.diagnostics);
    return sprites;
}

void bakeEverything(Context& context) {
    std::vector<BakedSprite> sprites = bakeSprites(context);
    // A fault thrown here is kept from stopping the later stages, which are called without such a
    // guard of their own.
    context.diagnostics.attempt([&] { bakeOrder(context, sprites); });
    bakeText(context);
    bakeRooms(context, sprites);
    writePictures(context, sprites);
    bakeAudio(context);
}

} // namespace palmora::bake
