/*
 * Draws sprites, tiles and surfaces by cutting the wanted part out of a picture and emitting it as
 * one quad. Sprite calls pass through `drawFramePart`, which rejects what is far out of view,
 * picks the frame and records what was emitted; surface calls go straight to `drawPart`. Both
 * describe a part in frame coordinates with an anchor, the point that lands on the given position
 * and about which the look scales and turns.
 */
#include "runtime/canvas.hpp"
#include "runtime/internal.hpp"

namespace palmora {

using internal::canvas;

namespace {

Box intersection(const Box& a, const Box& b) {
    // Boxes that don't meet give a negative width or height, which `drawPart` tests for.
    return {max(a.left, b.left), max(a.top, b.top), min(a.right, b.right), min(a.bottom, b.bottom)};
}

Box wholeOf(const Surface& surface) {
    return {0, 0, 1.0 * surface.width(), 1.0 * surface.height()};
}

/// Draws what a picture, which lies at `place` in its frame, has of a part of that frame, with the frame's point
/// `anchor` at `at`.
bool drawPart(internal::Source source, const Box& place, const Box& part, Point anchor, Point at, const Look& look) {
    const Box shown = intersection(place, part);
    if (shown.width() <= 0 || shown.height() <= 0)
        return false;
    // Moves from frame to texture coordinates. If the picture lies at x 4 in its frame and its
    // pixels start at 100, a part starting at 6 reads from 102.
    source.pixels = shown.movedBy({source.pixels.left - place.left, source.pixels.top - place.top});
    return internal::emitQuad(source, shown.movedBy(anchor * -1), canvas.toTarget.placing(at, look),
                              internal::tintOfPart(look.colour, part, shown), look.alpha);
}

/// A quick answer for the many sprites that lie far outside the view, whatever their angle and wherever in `places`
/// they are drawn.
bool isOutOfSight(const Box& part, Point anchor, const Box& places, const Look& look) {
    // Adding the two distances gives at least the distance to the farthest corner, so no angle
    // reaches beyond it. A 16 by 16 frame anchored at its middle and doubled in size has a reach
    // of 32, against about 22.6 for its corners.
    const double reach = max(abs(part.left - anchor.x), abs(part.right - anchor.x)) * abs(look.xscale) +
                         max(abs(part.top - anchor.y), abs(part.bottom - anchor.y)) * abs(look.yscale);
    return !canvas.visible.overlaps(
        {places.left - reach, places.top - reach, places.right + reach, places.bottom + reach});
}

Box wholeFrameOf(const SpriteInfo& info) {
    return {0, 0, info.width, info.height};
}

void drawFramePart(Sprite sprite, const SpriteInfo& info, double frame, const Box& part, Point anchor, Point at,
                   const Look& look) {
    // The test for no frames must come before a frame is looked up by index.
    if (info.frames.empty() || isOutOfSight(part, anchor, {at.x, at.y, at.x, at.y}, look))
        return;
    const int shown = info.frameAt(frame);
    const AtlasPicture& picture = info.frames[shown];
    if (drawPart(internal::sourceOf(picture, sprite), internal::placeInFrame(picture), part, anchor, at, look))
        internal::output().picture.sprites.push_back({sprite, shown, at});
}

} // namespace

void drawSprite(Sprite sprite, double frame, Point at, const Look& look) {
    const SpriteInfo& info = spriteInfo(sprite);
    drawFramePart(sprite, info, frame, wholeFrameOf(info), info.origin, at, look);
}

bool canShowSprite(Sprite sprite, const Box& places, const Look& look) {
    const SpriteInfo& info = spriteInfo(sprite);
    return !info.frames.empty() && !isOutOfSight(wholeFrameOf(info), info.origin, places, look);
}

void drawSpriteWithShadow(Sprite sprite, double frame, Point at, const Look& look) {
    drawSprite(sprite, frame, at + Point{1, 1}, look.shadow());
    drawSprite(sprite, frame, at, look);
}

void drawSpritePart(Sprite sprite, double frame, const Box& part, Point at, const Look& look) {
    // Anchoring at the part's own corner leaves the sprite's origin out of the placement.
    drawFramePart(sprite, spriteInfo(sprite), frame, part, {part.left, part.top}, at, look);
}

void drawSpriteTiled(Sprite sprite, double frame, Point at, const Look& look) {
    const SpriteInfo& info = spriteInfo(sprite);
    const Look upright{abs(look.xscale), abs(look.yscale), 0, look.colour, look.alpha};
    const Point size{info.width * upright.xscale, info.height * upright.yscale};
    // Written as a negation so that a NaN size also returns. The limit keeps tiny copies from
    // making the loops below run very long.
    if (!(size.x >= 1 && size.y >= 1))
        return;
    const Box area = canvas.visible;
    const Point origin{info.origin.x * upright.xscale, info.origin.y * upright.yscale};
    // Steps back to the last copy edge at or before the area. With the area from 100, copies 32
    // wide and one at 10, wrapping 90 gives 26 and the start is 74, two copies on from 10.
    const Point start{area.left - wrap(area.left - at.x + origin.x, size.x),
                      area.top - wrap(area.top - at.y + origin.y, size.y)};
    const int columns = floorToInt((area.right - start.x) / size.x) + 1;
    const int rows = floorToInt((area.bottom - start.y) / size.y) + 1;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            drawSprite(sprite, frame, start + origin + Point{column * size.x, row * size.y}, upright);
}

void drawSurfacePart(const Surface& surface, const Box& part, Point at, const Look& look) {
    if (!surface)
        return;
    // No renderer can read the texture that it is writing.
    const Surface readable = surface == canvas.target ? surface.capture() : surface;
    // The source holds the address of `readable`, so that local has to last until the quad is
    // emitted.
    drawPart({.surface = &readable, .pixels = wholeOf(surface)}, wholeOf(surface), part, {part.left, part.top}, at,
             look);
}

void drawSurface(const Surface& surface, Point at, const Look& look) {
    drawSurfacePart(surface, wholeOf(surface), at, look);
}

void drawSurfaceStretched(const Surface& surface, const Box& onto, Tint colour, double alpha) {
    // Tested before the divisions, which need a size. A surface 100 wide drawn onto a box 250 wide
    // gets a scale of 2.5.
    if (surface)
        drawSurface(surface, {onto.left, onto.top},
                    {onto.width() / surface.width(), onto.height() / surface.height(), 0, colour, alpha});
}

} // namespace palmora
