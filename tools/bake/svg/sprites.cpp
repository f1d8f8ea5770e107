/*
 * Bakes every SVG file below the sprites folder into finished sprites. Files are handled in
 * parallel by bakeFile, which asks the cache first and otherwise takes each child of the root
 * through bakeSeries and bakeSprite, with one Painter call for each frame. Failures go to the
 * shared diagnostics, so one bad sprite or file does not stop the others. The results are then
 * joined in file order, where each sprite gets its header and atlas group.
 */
#include "bake/svg/sprites.hpp"

#include "bake/files.hpp"
#include "bake/parallel.hpp"
#include "bake/sprite_cache.hpp"
#include "bake/svg/painter.hpp"
#include "bake/words.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace palmora::bake {
namespace svg {
namespace {

/// The values of `n`, one for each sprite that the element stands for.
std::vector<std::string> seriesOf(const Element& sprite) {
    const std::vector<std::string> parts = words(sprite.text("series", "0"));
    const std::size_t dots = parts.empty() ? std::string::npos : parts[0].find("..");
    // Without dots it is a plain list, each word a value of its own.
    if (dots == std::string::npos)
        return parts;
    const auto first = toNumber(parts[0].substr(0, dots));
    const auto last = toNumber(parts[0].substr(dots + 2));
    const auto step =
        parts.size() == 3 && parts[1] == "step" ? toNumber(parts[2]) : toNumber(parts.size() == 1 ? "1" : "");
    // A step of 0 or less would never reach the end. `0..1 step 0.25` gives five values, both ends
    // included, while a range whose first number is above its last gives none and so no sprite.
    if (!first || !last || !step || *step <= 0)
        sprite.fail("a series is a list, FIRST..LAST or FIRST..LAST step N");
    std::vector<std::string> values;
    for (double value = *first; value <= *last; value += *step)
        values.push_back(fmt::format("{}", value));
    return values;
}

// Needs the first frame to be drawn already. Halves are rounded down, so a width of 15 puts the
// centre at 7. Without an `origin` the fields keep the values they started with.
void setOrigin(BakedSprite& sprite, const Element& element) {
    if (element.text("origin") == "center" || element.text("origin") == "centre") {
        sprite.originX = sprite.frames[0].width / 2;
        sprite.originY = sprite.frames[0].height / 2;
    } else if (element.has("origin")) {
        const std::vector<double> origin = element.numbers("origin", 2);
        sprite.originX = static_cast<int>(origin[0]);
        sprite.originY = static_cast<int>(origin[1]);
    }
}

void setMask(BakedSprite& sprite, const Element& element) {
    const std::string mask = element.text("mask", "auto");
    sprite.precise = mask == "precise";
    if (mask == "auto" || mask == "precise") {
        // The box covers all frames together, so it does not change during the animation. Shadows
        // are below solidAlpha and do not widen it.
        for (const Image& frame : sprite.frames)
            sprite.box = sprite.box.joined(visibleBounds(frame, solidAlpha));
    } else if (mask != "full" && mask != "none") {
        const std::vector<double> box = element.numbers("mask", 4);
        // Written as a corner and a size but stored as two corners: 2 3 10 8 becomes 2, 3, 12, 11.
        sprite.box = {int(box[0]), int(box[1]), int(box[0] + box[2]), int(box[1] + box[3])};
    }
    // A sprite with nothing solid would have an empty `auto` box and takes the whole frame
    // instead. `precise` and `none` get no such substitute.
    if (mask == "full" || (mask == "auto" && sprite.box.empty()))
        sprite.box = {0, 0, sprite.frames[0].width, sprite.frames[0].height};
}

BakedSprite bakeSprite(const Node& node, Variables variables, const Painter& painter, const Palette& palette) {
    variables.insert({{"f", "0"}, {"t", "0"}, {"frames", "1"}});
    const Element element(node, variables);
    BakedSprite sprite;
    sprite.name = element.text("name");
    sprite.place = node.place;
    for (const auto& [key, value] : node.attributes)
        if (key.starts_with("data-"))
            sprite.tags[key.substr(std::size("data-") - 1)] = element.evaluate(value);

    // A written `frames` wins over the sum of the holds, so a short cycle of `<frame>` children
    // can run several times.
    const int count = static_cast<int>(element.number("frames", std::max(1, writtenFrames(element))));
    if (count < 1)
        element.fail("a sprite has at least one frame");
    variables["frames"] = std::to_string(count);
    for (int frame = 0; frame < count; ++frame) {
        variables["f"] = std::to_string(frame);
        // Stops short of 1: four frames get 0, 0.25, 0.5 and 0.75. A movement over `t` can thus
        // loop without showing its first position twice.
        variables["t"] = fmt::format("{}", double(frame) / count);
        painter.draw(sprite.frames.emplace_back(blankOf(element)), Element(node, variables), Style(palette));
    }
    setOrigin(sprite, element);
    setMask(sprite, element);
    return sprite;
}

/// The sprites that one child of the root stands for.
void bakeSeries(std::vector<BakedSprite>& sprites, const Node& written, const Documents& documents,
                const std::vector<BakedFont>& fonts, const Palette& palette) {
    // An element with an `id` but no `name` is there to be used by others. This is settled before
    // the tag is checked, so it may be something other than a sprite.
    const bool onlyForReference = written.attributes.contains("id") && !written.attributes.contains("name");
    if (written.tag == "defs" || written.tag == "title" || onlyForReference)
        return;
    if (written.tag != "sprite")
        throw ContentError(written.place, fmt::format("<{}> belongs inside a <sprite> or <defs>", written.tag));
    Node node = documents.flattened(written);
    inherit(node.attributes, documents.roots().at(written.place.file).attributes);

    // The series is evaluated alone and without variables, because the other attributes may use
    // `n` and `k`, which exist only once the series is known.
    const Node seriesAlone{
        node.tag, {{"series", node.attributes.emplace("series", "0").first->second}}, {}, {}, node.place};
    int index = 0;
    for (const std::string& value : seriesOf(Element(seriesAlone, {})))
        sprites.push_back(
            bakeSprite(node, {{"n", value}, {"k", std::to_string(index++)}}, Painter(documents, fonts), palette));
}

std::vector<BakedSprite> bakeFile(Context& context, const fs::path& file, const std::vector<BakedFont>& fonts,
                                  Key key) {
    const Documents documents(file);
    // The key covers every document that was loaded, so a change in a file this one refers to also
    // bakes it anew. Paths are taken relative to the file, so they do not depend on where the
    // project lies.
    for (const auto& [source, root] : documents.roots())
        key.add(source.lexically_relative(file).string()).add(readFile(source));
    if (auto stored = findSprites(context.cache, key))
        return std::move(*stored);

    std::vector<BakedSprite> sprites;
    bool sound = true;
    for (const Node& child : documents.roots().at(file).children)
        sound &= context.diagnostics.attempt([&] { bakeSeries(sprites, child, documents, fonts, context.palette); });
    // A result with a failure is not stored; otherwise the next run would find it in the cache and
    // report nothing.
    if (sound)
        storeSprites(context.cache, key, sprites);
    return sprites;
}

/// Small files share their folder's atlas pages, so that a room draws in few batches. A large one has its own, so that
/// it takes memory only in the scenes that show it.
std::string atlasGroup(fs::path file, const std::vector<BakedSprite>& sprites) {
    // Measured by the visible part of each frame. 40 full frames of 32 by 32 come to 40960, below
    // the limit of 65536, and share a page group; 80 come to 81920 and get their own.
    constexpr int largeFilePixels = 256 * 256;
    int pixels = 0;
    for (const BakedSprite& sprite : sprites)
        for (const Image& frame : sprite.frames) {
            const Bounds visible = visibleBounds(frame);
            pixels += visible.width() * visible.height();
        }
    return pixels < largeFilePixels ? file.parent_path() : file.replace_extension();
}

} // namespace
} // namespace svg

std::vector<BakedSprite> bakeSvgSprites(Context& context) {
    const fs::path folder = context.content / "sprites";
    const std::vector<fs::path> files = filesBelow(folder, ".svg");
    // Text in a sprite is drawn with these fonts, so a change to their list must change the key of
    // every file. Each file then extends its own copy.
    Key key = context.pictureKey;
    if (!context.fonts.empty())
        key.add(readFile(context.content / "fonts.toml"));

    std::vector<std::vector<BakedSprite>> byFile(files.size());
    // Each job writes only to its own slot, which needs no lock and keeps the order independent of
    // which job finishes first.
    parallelFor(files.size(), [&](std::size_t i) {
        context.diagnostics.attempt([&] { byFile[i] = svg::bakeFile(context, files[i], context.fonts, key); });
    });

    std::vector<BakedSprite> sprites;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const fs::path path = files[i].lexically_relative(folder);
        if (!path.has_parent_path())
            context.diagnostics.error({files[i]}, "a sprite file belongs in a folder, which names its header");
        // The first folder names the header, however deep the file lies.
        context.output.header(*path.begin());
        const std::string group = svg::atlasGroup(path, byFile[i]);
        for (BakedSprite& sprite : byFile[i]) {
            // Set here for all sprites, whether just baked or taken from the cache.
            sprite.place.file = files[i];
            sprite.header = *path.begin();
            sprite.group = group;
            sprites.push_back(std::move(sprite));
        }
    }
    return sprites;
}

} // namespace palmora::bake
