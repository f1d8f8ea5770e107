/*
 * Merges a thing's table with its ancestors into one Thing. They are read oldest first and each
 * overwrites just the keys it has, so the nearest table wins key by key. Defaults that depend on
 * the picture wait until all have been read.
 */
#include "bake/figures/thing.hpp"

namespace palmora::bake::figures {

Thing readThing(const toml::table& table, const Sources& sources) {
    // `rounded` has no name here, so a table that asks for it is refused as unknown.
    static const ByName<Finish> finishes = {{"solid", Finish::solid}, {"bare", Finish::bare}, {"stain", Finish::stain}};
    Thing thing;
    // Kept apart from the thing to tell a missing key from a written zero.
    std::optional<Vector> grip, muzzle;
    for (const toml::table* source : sources.things.lineage(table)) {
        expectKeys(*source, {"like", "picture", "swung", "dropped", "finish", "grip", "second", "muzzle", "flash",
                             "walk", "attack"});
        for (const auto& [key, drawing] :
             {std::pair{"picture", &thing.picture}, {"swung", &thing.swung}, {"dropped", &thing.dropped}})
            if (const toml::node* node = source->get(key))
                *drawing = Drawing(*node);
        for (const auto& [key, point] : {std::pair{"grip", &grip}, {"second", &thing.second}, {"muzzle", &muzzle}})
            if (const toml::node* node = source->get(key))
                *point = vectorOf(*node);
        for (const auto& [key, name] :
             {std::pair{"flash", &thing.flash}, {"walk", &thing.walk}, {"attack", &thing.attack}})
            *name = valueOr(*source, key, *name);
        if (const toml::node* node = source->get("finish"))
            thing.finish = named(finishes, valueOf<std::string>(*node), "finish", placeOf(*node));
    }
    thing.grip = grip.value_or(thing.picture.centre());
    // The default is the picture's right edge, level with the grip: 20 wide with the grip at 6
    // gives 14.
    thing.muzzle = muzzle.value_or(Vector{thing.picture.width() - thing.grip.x});
    return thing;
}

} // namespace palmora::bake::figures
