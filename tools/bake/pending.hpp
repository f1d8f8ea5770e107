#pragma once

#include "bake/context.hpp"
#include "bake/files.hpp"
#include "bake/sprite.hpp"
#include "bake/words.hpp"

#include <algorithm>

// Scaffolding for content/pending/. To remove it, delete this file, its calls in stages.cpp and main.cpp and the mention in
// CMakeLists.txt.
namespace palmora::bake {

/// Adds a magenta box for each pending sprite that has no source.
inline void addPendingSprites(const Context& context, std::vector<BakedSprite>& sprites) {
    Image box(32, 32);
    std::ranges::fill(box.pixels, Pixel{255, 0, 255, 255});
    std::set<std::string> known;
    for (const BakedSprite& sprite : sprites)
        known.insert(sprite.name);
    for (const fs::path& file : filesBelow(context.content / "pending", ".txt")) {
        if (file.stem() == "sounds" || file.stem() == "songs" || file.stem() == "fonts")
            continue;
        for (const std::string& name : words(readFile(file))) {
            if (!known.insert(name).second)
                continue;
            BakedSprite& sprite = sprites.emplace_back();
            sprite.name = name;
            sprite.header = file.stem();
            sprite.group = "pending";
            sprite.frames.assign(16, box);
            sprite.originX = sprite.originY = 16;
            sprite.box = {9, 9, 23, 23};
        }
    }
    std::ranges::stable_sort(sprites, {}, &BakedSprite::name);
}

/// Declares the pending sounds and songs, and whatever files the game needs that no stage has made.
inline void declarePending(Context& context) {
    for (const char* header : {"figures", "fonts", "portraits", "songs", "sounds"})
        context.output.header(header);
    for (const fs::path& file : filesBelow(context.content / "pending", ".txt")) {
        context.output.header(file.stem());
        for (const std::string& name : words(readFile(file)))
            if ((file.stem() == "sounds" || file.stem() == "songs") && !context.output.declares(name))
                context.output.declare(file.stem(), file.stem() == "songs" ? "Song" : "Sound", name);
    }
    if (!context.output.holds("audio.json"))
        context.output.data("audio.json", R"({"sounds":{},"songs":{}})");
}

} // namespace palmora::bake
