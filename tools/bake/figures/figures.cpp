/*
 * Bakes the figure sprites in three stages: the sources are read into a library, the sets into
 * recipes, and each recipe is composed into a sprite. Recipes keep pointers into the library, so
 * it has to outlive them and stay unchanged once they are read. Within a sprite one canvas is
 * painted and emptied frame after frame, and the pictures are then brought to a common size.
 */
#include "bake/figures/figures.hpp"

#include "bake/figures/recipe.hpp"
#include "bake/parallel.hpp"

#include <algorithm>

namespace palmora::bake {
namespace {

using namespace figures;

Library readLibrary(const Sources& sources, Context& context) {
    Library library;
    const auto readAll = [&](const Shelf& shelf, auto& into, auto read) {
        for (const auto& entry : shelf.all())
            context.diagnostics.attempt([&] { into.emplace(entry.first, read(entry.first, *entry.second)); });
    };
    readAll(sources.bodies, library.bodies,
            [&](const auto& name, const auto& table) { return readBody(name, table, sources, context.palette); });
    readAll(sources.things, library.things, [&](const auto&, const auto& table) { return readThing(table, sources); });
    readAll(sources.poses, library.poses, [&](const auto&, const auto& table) { return readPose(table, sources); });
    // A thing without a picture is only there for others to be like.
    std::erase_if(library.things, [](const auto& entry) { return entry.second.picture.empty(); });
    return library;
}

// readSet returns a set as a whole, so an error inside it costs all its recipes. A repeated name
// is only found here: it ends its set at that point, while the recipes before it stay.
std::vector<Recipe> readRecipes(const Sources& sources, const Library& library, Diagnostics& diagnostics) {
    std::vector<Recipe> recipes;
    ByName<Place> declared;
    for (const toml::table* set : sources.sets) {
        diagnostics.attempt([&] {
            for (Recipe& recipe : readSet(*set, library)) {
                if (const auto [first, added] = declared.emplace(recipe.name, recipe.place); !added)
                    throw ContentError(recipe.place, recipe.name + " is already declared at " + first->second.text());
                recipes.push_back(std::move(recipe));
            }
        });
    }
    return recipes;
}

void paintFrame(Canvas& canvas, const Recipe& recipe, int frame, const Library& library) {
    std::optional<Vector> pin;
    if (!recipe.pins.empty())
        pin = recipe.pins[frame % recipe.pins.size()];
    std::vector<Figure> figures = recipe.figures;
    // A cast shorter than the sprite keeps its last body for the remaining frames.
    if (!recipe.cast.empty())
        figures.front().body = recipe.cast[std::min<std::size_t>(frame, recipe.cast.size() - 1)];
    for (const Figure& figure : figures) {
        // The pad holds the pose's first frame, and the other frames are spread over the whole
        // pose. With a pad of 2, 5 frames and a pose of 9, frame 4 gives 2 * 8 / 4 = 4.
        const double reached = std::max(frame - recipe.pad, 0) * (figure.pose->frames - 1.0);
        paint(canvas, figure, std::round(reached / std::max(recipe.frames - 1, 1)), pin, library.things);
        // Only the first figure is pinned.
        pin.reset();
    }
}

BakedSprite compose(const Recipe& recipe, const Library& library, const Palette& palette) {
    Canvas canvas(palette);
    std::vector<std::pair<Image, Bounds>> pictures;
    Bounds extent = recipe.box;
    for (int frame = 0; frame < recipe.pad + recipe.frames; ++frame) {
        paintFrame(canvas, recipe, frame, library);
        extent = extent.joined(pictures.emplace_back(canvas.take()).second);
    }

    BakedSprite sprite;
    sprite.name = recipe.name;
    sprite.place = recipe.place;
    sprite.header = "figures";
    sprite.group = "figure-" + recipe.figures.front().body->name;
    // With a box of -8, -8, 8, 8 and an extent of -20, -12, 10, 9, the origin is 20, 12 and the
    // box becomes 12, 4, 28, 20.
    sprite.originX = -extent.left;
    sprite.originY = -extent.top;
    sprite.box = {recipe.box.left - extent.left, recipe.box.top - extent.top, recipe.box.right - extent.left,
                  recipe.box.bottom - extent.top};
    // Pasting has to wait until here, because the extent is not final before the last frame is
    // painted.
    for (const auto& [picture, box] : pictures)
        paste(sprite.frames.emplace_back(extent.width(), extent.height()), picture, box.left - extent.left,
              box.top - extent.top);
    return sprite;
}

} // namespace

std::vector<BakedSprite> bakeFigures(Context& context) {
    const Sources sources(context.content / "figures");
    const Library library = readLibrary(sources, context);
    const std::vector<Recipe> recipes = readRecipes(sources, library, context.diagnostics);

    std::vector<BakedSprite> sprites(recipes.size());
    parallelFor(recipes.size(), [&](std::size_t index) {
        context.diagnostics.attempt([&] { sprites[index] = compose(recipes[index], library, context.palette); });
    });
    // compose makes at least one frame, so a sprite without frames is one whose composing did not
    // finish.
    std::erase_if(sprites, [](const BakedSprite& sprite) { return sprite.frames.empty(); });
    return sprites;
}

} // namespace palmora::bake
