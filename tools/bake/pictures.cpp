/*
 * Packs all sprite frames and font glyphs into atlas pages and puts out the pages as PNG files,
 * with pictures.json to say where each picture lies. `Describer` looks pictures up by the order in
 * which they were added, so `writePictures` must add, pack and then describe in the same order,
 * sprites first and fonts after.
 */
#include "bake/pictures.hpp"

#include "bake/atlas.hpp"
#include "bake/parallel.hpp"
#include "bake/png.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace palmora::bake {
namespace {

using nlohmann::json;

std::string shapeOf(const Image& frame, const MaskBox& box) {
    // Four pixels share a hex digit, the first in the highest bit, and rows follow on without
    // padding. A box 3 wide and 2 high with rows 101 and 110 gives 1011 and 1000, so "b8". Pixels
    // of the box outside the frame count as 0.
    std::string digits((std::size_t(box.width()) * box.height() + 3) / 4, '\0');
    std::size_t bit = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x, ++bit)
            if (frame.contains(x, y) && frame.at(x, y).a >= solidAlpha)
                digits[bit / 4] |= 8 >> bit % 4;
    for (char& digit : digits)
        digit = "0123456789abcdef"[int(digit)];
    return digits;
}

/// Takes the numbers of the atlas's pictures in the order in which they were added.
class Describer {
public:
    explicit Describer(const Atlas& packed) : atlas(packed) {}

    json describe(const BakedSprite& sprite) {
        json entry = {{"size", {sprite.frames.at(0).width, sprite.frames.at(0).height}},
                      {"origin", {sprite.originX, sprite.originY}},
                      {"box", {sprite.box.left, sprite.box.top, sprite.box.right, sprite.box.bottom}}};
        std::vector<std::string> shapes;
        for (const Image& frame : sprite.frames) {
            entry["frames"].push_back(nextFrame(0, 0));
            if (sprite.precise)
                shapes.push_back(shapeOf(frame, sprite.box));
        }
        // Frames with one common shape store it once; `shapes[0]` exists because `frames.at(0)`
        // has thrown for a sprite without frames.
        if (sprite.precise)
            entry["shapes"] =
                std::ranges::count(shapes, shapes[0]) == std::ssize(shapes) ? json{shapes[0]} : json(shapes);
        return entry;
    }

    json describe(const BakedFont& font) {
        json glyphs = json::object();
        for (const auto& [letter, glyph] : font.glyphs)
            (glyphs[std::to_string(letter)] = nextFrame(glyph.left, glyph.top)).push_back(glyph.advance);
        return {{"height", font.height}, {"glyphs", glyphs}};
    }

private:
    json nextFrame(int left, int top) {
        // Each call uses up a number, so a picture must be described exactly once, even if its
        // entry is not wanted.
        const Atlas::Placement at = atlas.placement(next++);
        return {at.page, at.x, at.y, at.width, at.height, left + at.left, top + at.top};
    }

    const Atlas& atlas;
    std::size_t next = 0;
};

json writePages(Context& context, const std::vector<Atlas::Page>& pages) {
    json list = json::array();
    for (const Atlas::Page& page : pages)
        list.push_back({{"file", "atlas/" + page.name + ".png"}, {"size", {page.image.width, page.image.height}}});
    // The tasks may finish in any order, as `list` is complete already and `Output` locks itself.
    parallelFor(pages.size(), [&](std::size_t i) {
        const Image& image = pages[i].image;
        // The width is in the key because equal bytes can be a 2 by 8 or a 4 by 4 picture; the
        // height follows from both.
        const Key key = Key().add("png " + std::to_string(image.width)).add(image.bytes());
        context.output.data("atlas/" + pages[i].name + ".png",
                            context.cache.fetch(key, [&] { return encodePng(image); }));
    });
    return list;
}

} // namespace

void writePictures(Context& context, const std::vector<BakedSprite>& sprites) {
    Atlas atlas;
    for (const BakedSprite& sprite : sprites)
        for (const Image& frame : sprite.frames)
            atlas.add(sprite.group, sprite.name, frame);
    for (const BakedFont& font : context.fonts)
        for (const auto& [letter, glyph] : font.glyphs)
            atlas.add("fonts/" + font.name, font.name, glyph.picture);

    json pictures = {
        {"pages", writePages(context, atlas.pack())}, {"sprites", json::object()}, {"fonts", json::object()}};
    Describer describer(atlas);
    for (const BakedSprite& sprite : sprites) {
        pictures["sprites"][sprite.name] = describer.describe(sprite);
        context.output.declare(sprite.header, "Sprite", sprite.name);
    }
    for (const BakedFont& font : context.fonts) {
        pictures["fonts"][font.name] = describer.describe(font);
        context.output.declare("fonts", "Font", font.name);
    }
    context.output.data("pictures.json", pictures.dump());
}

} // namespace palmora::bake
