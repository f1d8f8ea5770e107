/*
 * Changes a finished layer pixel by pixel, after an element and its reflections have been drawn on
 * it. hasPasses tells the caller whether a layer is needed, and applyPasses then runs the wanted
 * functions from one table in the table's order, whatever the order of the attributes. Most of
 * them go through rework, which hands them an untouched copy to read while they write. Palette
 * lookups go through the Colours of the element's style.
 */
#include "bake/svg/passes.hpp"

#include "bake/sprite.hpp"
#include "bake/svg/noise.hpp"

#include <algorithm>
#include <cmath>

namespace palmora::bake::svg {
namespace {

// Must stay below solidAlpha, so that later solidAt tests do not take a shadow for part of the
// drawing.
constexpr std::uint8_t shadowAlpha = 96;
static_assert(shadowAlpha < solidAlpha);

// Outside the picture nothing is solid, so callers may ask for neighbours beyond the edge.
bool solidAt(const Image& image, int x, int y) {
    return image.contains(x, y) && image.at(x, y).a >= solidAlpha;
}

/// Replaces each pixel on or beside the drawing by what `change` makes of it, reading the layer as it was.
template <class Change>
void rework(Image& layer, Change change) {
    // Without the copy, an outline would grow from outline pixels written a moment before. The
    // margin of one pixel gives an outline room outside the drawing.
    const Image before = layer;
    const Bounds drawn = visibleBounds(layer);
    for (int y = std::max(drawn.top - 1, 0); y < std::min(drawn.bottom + 1, layer.height); ++y)
        for (int x = std::max(drawn.left - 1, 0); x < std::min(drawn.right + 1, layer.width); ++x)
            layer.at(x, y) = change(before, x, y);
}

// Leaves no partial alpha. At a threshold of 0.5 the limit is 127.5, so an alpha of 127 is cleared
// and one of 128 becomes opaque. Running first gives the later passes palette colours to shift.
void snap(Image& layer, const Element&, const Colours& colours) {
    rework(layer, [&](const Image& before, int x, int y) {
        Pixel pixel = before.at(x, y);
        if (pixel.a < 255 * ditherThreshold(x, y))
            return Pixel{};
        pixel.a = 255;
        return colours.palette->nearest(pixel);
    });
}

// Looks outwards from each pixel for the nearest place where its ramp ends. An edge to the left or
// above counts as lit, one to the right or below as shaded, and opposite edges at the same
// distance cancel out. A change of ramp within the drawing is an edge too.
void bevel(Image& layer, const Element& element, const Colours& colours) {
    const int width = static_cast<int>(element.number("bevel"));
    rework(layer, [&](const Image& before, int x, int y) {
        const auto rampAt = [&](int column, int row) -> const Ramp* {
            const auto tone =
                solidAt(before, column, row) ? colours.palette->toneOf(before.at(column, row)) : std::nullopt;
            return tone ? tone->ramp : nullptr;
        };
        const Ramp* own = rampAt(x, y);
        int light = 0;
        // With a width of 2, the second pixel from a left edge finds nothing at reach 1 and the
        // edge at reach 2. That makes light 1, and 1 * 2 is clamped to one tone up. A width of -2
        // turns it into one tone down. Pixels without a ramp skip the search.
        for (int reach = 1; own && reach <= std::abs(width) && light == 0; ++reach)
            light = (rampAt(x - reach, y) != own) + (rampAt(x, y - reach) != own) - (rampAt(x + reach, y) != own) -
                    (rampAt(x, y + reach) != own);
        return colours.palette->shifted(before.at(x, y), std::clamp(light * width, -1, 1));
    });
}

// With a share of 0.2, noise below 0.12 moves a pixel one tone down, from there to 0.2 one tone
// up, and the rest stay. The noise is asked for by position alone, so the grain does not follow
// the shape.
void grain(Image& layer, const Element& element, const Colours& colours) {
    const double share = element.number("grain");
    rework(layer, [&](const Image& before, int x, int y) {
        const double chance = noise(x, y);
        return chance < share ? colours.palette->shifted(before.at(x, y), chance < share * 0.6 ? -1 : 1)
                              : before.at(x, y);
    });
}

void outline(Image& layer, const Element& element, const Colours& colours) {
    const std::string name = element.text("outline");
    const auto fixed = name == "auto" ? std::nullopt : std::optional(colours.named(name, element.node.place));
    rework(layer, [&](const Image& before, int x, int y) {
        constexpr int wholeRamp = 9;
        // Only the four direct neighbours count, so corners stay open diagonally. The first solid
        // one, from the top, sets the colour for `auto`. Faint pixels beside the drawing are
        // replaced as well.
        if (!solidAt(before, x, y))
            for (const auto& [dx, dy] : {std::pair(0, -1), {-1, 0}, {1, 0}, {0, 1}})
                if (solidAt(before, x + dx, y + dy))
                    return fixed ? *fixed : colours.palette->shifted(before.at(x + dx, y + dy), -wholeRamp);
        return before.at(x, y);
    });
}

void shadow(Image& layer, const Element& element, const Colours& colours) {
    const std::vector<double> offset = element.numbers("shadow", 2);
    Pixel shade = colours.palette->colour("ink1", element.node.place);
    shade.a = shadowAlpha;
    Image below(layer.width, layer.height);
    // Walks the whole layer, as the offset may carry the shadow far from the drawing. With an
    // offset of 1 2, pixel (5, 5) is shaded if (4, 3) is solid. An outline is already there and
    // casts a shadow too.
    for (int y = 0; y < layer.height; ++y)
        for (int x = 0; x < layer.width; ++x)
            if (solidAt(layer, x - int(offset[0]), y - int(offset[1])))
                below.at(x, y) = shade;
    paste(below, layer, 0, 0);
    layer = std::move(below);
}

// The clamp keeps the product within a byte: 255 at 0.5 gives 127.5, rounded to 128. Coming last,
// it fades the shadow too, and no other pass sees the weakened alpha.
void fade(Image& layer, const Element& element, const Colours&) {
    const double opacity = std::clamp(element.number("opacity"), 0.0, 1.0);
    for (Pixel& pixel : layer.pixels)
        pixel.a = static_cast<std::uint8_t>(std::lround(pixel.a * opacity));
}

struct Pass {
    std::string_view attribute;
    void (*apply)(Image&, const Element&, const Colours&);

    // `none` and `false` count as absent, so an element can switch a pass off. An opacity of 0
    // still counts as wanted.
    bool wantedBy(const Element& element) const {
        const std::string value = element.text(attribute, "none");
        return value != "none" && value != "false";
    }
};

// The order matters: each pass works on the result of those before it.
constexpr Pass passes[] = {{"snap", snap},       {"bevel", bevel},   {"grain", grain},
                           {"outline", outline}, {"shadow", shadow}, {"opacity", fade}};

} // namespace

bool hasPasses(const Element& element) {
    return std::ranges::any_of(passes, [&](const Pass& pass) { return pass.wantedBy(element); });
}

void applyPasses(Image& layer, const Element& element, const Colours& colours) {
    for (const Pass& pass : passes)
        if (pass.wantedBy(element))
            pass.apply(layer, element, colours);
}

} // namespace palmora::bake::svg
