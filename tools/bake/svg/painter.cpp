/*
 * Draws a tree of elements onto a canvas by recursion. An element goes through draw, which settles
 * its style and clip, then drawLayered for passes, drawMirrored for reflections and drawContent,
 * which either paints the coats of a shape or descends into a group, whose children come back to
 * draw. Style carries transform and paint downwards, while the canvas is shared and painted in
 * document order. The nesting fixes the order of effects: passes see an element together with its
 * reflections, and the clip cuts what the passes have made.
 */
#include "bake/svg/painter.hpp"

#include "bake/sprite.hpp"
#include "bake/svg/passes.hpp"
#include "bake/svg/shapes.hpp"
#include "bake/svg/soft.hpp"
#include "bake/words.hpp"

#include <fmt/format.h>

namespace palmora::bake::svg {
namespace {

/// Drawn only where they are referred to.
const std::set<std::string_view> definitionTags = {"defs",  "pattern", "linearGradient", "radialGradient", "filter",
                                                   "title", "desc"};
const std::set<std::string_view> groupTags = {"sprite", "frame", "g", "use", "repeat", "soft"};

// How many frames a `<frame>` stays up, cut to a whole number. A hold of 0 or less takes it out of
// the cycle.
int holdOf(const Node& frame, const Variables& variables) {
    return std::max(0, static_cast<int>(Element(frame, variables).number("hold", 1)));
}

/// The transforms of the reflections that `mirror` asks for.
std::vector<Transform> reflections(const Element& element, const Style& style, const Transform& parent) {
    const std::vector<std::string> parts = words(element.text("mirror"));
    if (parts.empty() || element.node.tag == "pixels")
        return {};
    const std::string& axes = parts.front();
    // With a single word both are read from the axes themselves, which are no number, so the
    // middle of the sprite is used. `x 8` gives 8 for both, and `xy 8 5` gives 8 and 5.
    const auto x = toNumber(parts[std::min<std::size_t>(1, parts.size() - 1)]);
    const auto y = toNumber(parts.back());
    if ((axes != "x" && axes != "y" && axes != "xy") || (parts.size() > 1 && (!x || !y)))
        element.fail("mirror is x, y or xy, perhaps followed by the place of each axis");

    // A mirror at place p sends x to 2p - x, so a place of 8 takes 3 to 13. Without a place, the
    // doubled middle is simply the size of the sprite.
    const Point twice = x ? Point{*x, *y} * 2 : style.spriteSize;
    const Transform& space = x ? parent : style.spriteSpace;
    std::vector<Transform> flips;
    if (axes != "y")
        flips.push_back({-1, 0, 0, 1, twice.x, 0});
    if (axes != "x")
        flips.push_back({1, 0, 0, -1, 0, twice.y});
    // Two axes need a third copy, turned by half a circle, to fill the opposite corner.
    if (axes == "xy")
        flips.push_back(flips[0] * flips[1]);
    // Read from the right: out to the canvas by the parent's transform, back into the space of the
    // axis, flipped there, and out again. The element's own `transform` is multiplied in later by
    // drawContent, so it is mirrored too.
    for (Transform& flip : flips)
        flip = space * flip * space.inverse() * parent;
    return flips;
}

} // namespace

int writtenFrames(const Element& parent) {
    int count = 0;
    for (const Node& child : parent.node.children)
        if (child.tag == "frame")
            count += holdOf(child, parent.variables);
    return count;
}

Image blankOf(const Element& element) {
    constexpr int largest = 4000;
    const std::vector<double> size = element.numbers("size", 2);
    // The range is tested before the cast, because casting a number too large for an int is
    // undefined.
    for (const double side : size)
        if (side < 1 || side > largest || side != static_cast<int>(side))
            element.fail(fmt::format("a size is two whole numbers from 1 to {}", largest));
    return {static_cast<int>(size[0]), static_cast<int>(size[1])};
}

void Painter::draw(Image& canvas, const Element& element, const Style& outer) const {
    element.expectKnown();
    if (!element.shown())
        return;
    Style style = outer.within(element);
    // A sprite with a size of its own becomes the frame of reference for every mirror inside it
    // that names no place.
    if (element.node.tag == "sprite" && element.has("size")) {
        const std::vector<double> size = element.numbers("size", 2);
        style.spriteSpace = style.transform;
        style.spriteSize = {size[0], size[1]};
    }
    if (!element.has("clip"))
        return drawLayered(canvas, element, style);

    const std::string clip = element.text("clip");
    const Image before = canvas;
    Image window = before;
    // `inside` and `outside` go by what the canvas already holds. Any other value names an
    // element, which is drawn on a clear picture without inherited fill or stroke, so that its own
    // paint decides the window.
    if (clip != "inside" && clip != "outside") {
        window = Image(canvas.width, canvas.height);
        Style plain = style;
        plain.fill = plain.stroke = {};
        draw(window, Element(documents.find(clip, element.node.place), element.variables), plain);
    }
    drawLayered(canvas, element, style);
    // Puts the old pixel back wherever the window is not solid, or for `outside` wherever it is.
    // Pixels fainter than solidAlpha, such as a shadow, do not count as part of the window.
    for (std::size_t i = 0; i < canvas.pixels.size(); ++i)
        if ((window.pixels[i].a >= solidAlpha) == (clip == "outside"))
            canvas.pixels[i] = before.pixels[i];
}

void Painter::drawLayered(Image& canvas, const Element& element, const Style& style) const {
    if (!hasPasses(element))
        return drawMirrored(canvas, element, style);
    // A clear layer keeps what the canvas already holds out of the passes, so that an outline, for
    // instance, follows this element alone.
    Image layer(canvas.width, canvas.height);
    drawMirrored(layer, element, style);
    applyPasses(layer, element, style.colours);
    paste(canvas, layer, 0, 0);
}

// The original goes down first, so a reflection lies on top where the two overlap.
void Painter::drawMirrored(Image& canvas, const Element& element, const Style& style) const {
    drawContent(canvas, element, style);
    for (const Transform& reflection : reflections(element, style, style.transform)) {
        Style reflected = style;
        reflected.transform = reflection;
        drawContent(canvas, element, std::move(reflected));
    }
}

void Painter::drawContent(Image& canvas, const Element& element, Style style) const {
    const std::string& tag = element.node.tag;
    style.transform = style.transform * Transform::parse(element.text("transform"), element.node.place);
    // A transform that flattens the plane covers no area and has no inverse, which mirrors further
    // down would need.
    if (style.transform.determinant() == 0)
        return;
    if (!groupTags.contains(tag)) {
        for (const Coat& coat : coatsOf(element, style, fonts))
            paintOf(coat.paint, element, style).apply(canvas, coat.stencil);
        return;
    }

    // Groups apply `x` and `y` here, inside their `transform`. Shapes read their own coordinates
    // in coatsOf.
    const Transform placed = style.transform * Transform::translation({element.number("x"), element.number("y")});
    style.transform = placed;
    if (tag == "use")
        return drawUsed(canvas, element, style);
    if (tag == "soft")
        return drawSoft(canvas, element, style, documents);
    if (tag != "repeat")
        return drawChildren(canvas, element, element.variables, style);
    // Each round starts from `placed` again, so the offsets do not add up.
    for (const Element::Round& round : element.rounds()) {
        style.transform = placed * Transform::translation({round.x, round.y});
        drawChildren(canvas, element, round.variables, style);
    }
}

void Painter::drawChildren(Image& canvas, const Element& parent, const Variables& variables, const Style& style) const {
    // Counts down to the current frame. With holds of 2, 1 and 3, frame 8 leaves 8 % 6 = 2: the
    // first frame takes 2 away, the second finds 0 and is drawn, and from then on the count is
    // negative, so the third is passed over. Children that are not frames are drawn every time.
    // The 1 avoids dividing by zero when there are no frames.
    int framesToSkip = parent.frame() % std::max(1, writtenFrames(parent));
    for (const Node& child : parent.node.children) {
        if (child.tag == "frame") {
            const int hold = holdOf(child, variables);
            const bool current = framesToSkip >= 0 && framesToSkip < hold;
            framesToSkip -= hold;
            if (!current)
                continue;
        }
        if (!definitionTags.contains(child.tag))
            draw(canvas, Element(child, variables), style);
    }
}

void Painter::drawUsed(Image& canvas, const Element& use, const Style& style) const {
    Node target = documents.flattened(documents.find(use.text("href"), use.node.place));
    // The style passed down comes from the file of the `<use>`, so an element of another file is
    // given the legend at the root of its own file.
    if (target.place.file != use.node.place.file) {
        const Attributes& home = documents.roots().at(target.place.file).attributes;
        if (const auto legend = home.find("legend"); legend != home.end())
            inherit(target.attributes, {*legend});
    }
    draw(canvas, Element(target, use.variables), style);
}

Paint Painter::paintOf(const Style::Written& written, const Element& user, const Style& style) const {
    const std::string& text = written.text;
    if (!text.starts_with("url(") || !text.ends_with(')'))
        return {text, style.colours, written.place};

    // `url(#a)` has 7 characters, so this takes 2 of them after the bracket: `#a`.
    const Element pattern(documents.find(text.substr(4, text.size() - 5), written.place), user.variables);
    if (pattern.node.tag != "pattern")
        user.fail(fmt::format("a <{}> can only be used inside <soft>", pattern.node.tag));
    Image tile = blankOf(pattern);
    // The tile is drawn in its own space, as the user's transform would otherwise turn or shift
    // its content. The colours stay those of the user, so one pattern can come out differently for
    // each.
    Style inner = style;
    inner.fill = inner.stroke = {};
    inner.transform = inner.spriteSpace = {};
    inner.spriteSize = {double(tile.width), double(tile.height)};
    drawChildren(tile, pattern, pattern.variables, inner.within(pattern));
    return Paint(std::move(tile));
}

} // namespace palmora::bake::svg
