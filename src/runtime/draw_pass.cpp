/*
 * Draws a frame in a fixed order: handlers that paint the bare window, the room into the frame
 * surface, that surface onto the window, then overlays and messages. The steps share one canvas,
 * whose target and projection carry over from step to step, so a stage that moves needs its aim
 * moved too. Larger depths are drawn first and so end up underneath.
 */
#include "runtime/canvas.hpp"
#include "runtime/internal.hpp"
#include "runtime/population.hpp"
#include "runtime/scenery.hpp"
#include "runtime/system.hpp"

#include <algorithm>
#include <cmath>

namespace palmora {

using internal::canvas;

namespace {

void runByDepth(Handler handler, void (Instance::*run)()) {
    std::vector<Instance*> order;
    for (Instance& instance : population.handling(handler))
        order.push_back(&instance);
    // Stable, so instances of equal depth keep the order in which the population lists them.
    // Presence and visibility are tested just before a handler runs, as an earlier handler may
    // have changed them.
    std::ranges::stable_sort(order, std::greater{}, &Instance::depth);
    for (Instance* instance : order)
        if (instance->present() && instance->visible)
            (instance->*run)();
}

/// Draws tiles from `next` on while they lie at or below a depth, and answers where it stopped.
std::size_t drawTilesDownTo(double depth, std::size_t next) {
    const std::vector<Tile>& tiles = internal::scenery().tiles;
    // Relies on tiles sorted from deep to shallow, as it stops at the first shallower one. With
    // depths 100, 50 and 10 and a limit of 50 it passes two tiles and returns 2.
    for (; next < tiles.size() && tiles[next].depth >= depth; ++next) {
        const Tile& tile = tiles[next];
        if (tile.visible && tile.alpha > 0 && canvas.visible.overlaps(tile.area()))
            drawSpritePart(tile.tileSet, 0, tile.source, tile.position, {.alpha = tile.alpha});
    }
    return next;
}

void drawRoom() {
    canvas.aimAt(frameSurface());
    canvas.project(Box{0, 0, view.width, view.height}.movedBy(view.corner()), view.angle);
    drawClear(internal::scenery().colour);
    for (const Background& layer : internal::scenery().backgrounds)
        drawSpriteTiled(layer.sprite, 0, {layer.x, layer.y});

    std::size_t nextTile = 0;
    for (Instance& instance : Each<Instance>(population.sortByDepth())) {
        if (!instance.visible)
            continue;
        nextTile = drawTilesDownTo(instance.depth, nextTile);
        instance.draw();
    }
    // Negative infinity lies below every finite depth, so this draws the tiles in front of the
    // last visible instance.
    drawTilesDownTo(-HUGE_VAL, nextTile);
    runByDepth(Handler::DrawEnd, &Instance::drawEnd);
}

void aimAtWindow() {
    canvas.aimAt({});
    canvas.project({0, 0, view.width * frameScale, view.height * frameScale});
}

void presentRoom() {
    const Box picture = pictureInWindow();
    const WindowCoordinates pixels(windowSize());
    const Blending exactly(Blend::Replace);
    if (internal::isFrameSurfaceShown()) {
        // The picture is already three times the art's size, so filtering evens out the pixels without blurring them.
        canvas.smooth = std::fmod(picture.width(), frameSurface().width()) != 0;
        drawSurfaceStretched(frameSurface(), picture);
    }
    const Point size = windowSize();
    for (const Box& bar : {Box{0, 0, size.x, picture.top}, Box{0, picture.bottom, size.x, size.y},
                           Box{0, 0, picture.left, size.y}, Box{picture.right, 0, size.x, size.y}})
        drawRectangle(bar, colours::black);
}

void drawMessages() {
    constexpr double margin = 4;
    const Font font = internal::game().messageFont;
    // A window 1080 high divides by 3 into a space 360 high; lower than 360, the divisor stays 1.
    const Point space = windowSize() * (1 / max(1, std::floor(windowSize().y / 360)));
    const WindowCoordinates coarse(space);
    // Panels stack upwards. In a space 360 high, text 10 high gets a panel from 334 to 352, and
    // the next one ends at 330.
    double bottom = space.y - 2 * margin;
    for (const std::string& message : shownMessages()) {
        const double halfWidth = textWidth(message, font) / 2 + 2 * margin;
        const double top = bottom - textHeight(message, font) - 2 * margin;
        const Box panel{space.x / 2 - halfWidth, top, space.x / 2 + halfWidth, bottom};
        drawRectangle(panel, Colour{18, 10, 28}, 0.9);
        drawRectangleOutline(panel, colours::pink);
        drawText(message, {std::floor(space.x / 2), top + margin}, {font, HAlign::Centre});
        bottom = top - margin;
    }
}

} // namespace

// The smaller scale lets the whole picture fit: 960 by 540 in a window of 1920 by 1200 doubles and
// starts 60 pixels down.
Box pictureInWindow() {
    const Point window = windowSize();
    const double scale = min(window.x / frameSurface().width(), window.y / frameSurface().height());
    const Point size{max(1, std::round(frameSurface().width() * scale)),
                     max(1, std::round(frameSurface().height() * scale))};
    return Box{0, 0, size.x, size.y}.movedBy(
        {std::floor((window.x - size.x) / 2), std::floor((window.y - size.y) / 2)});
}

void internal::runDrawPass() {
    aimAtWindow();
    drawClear(colours::black);
    runByDepth(Handler::PreDraw, &Instance::preDraw);
    drawRoom();
    aimAtWindow();
    presentRoom();
    runByDepth(Handler::OverlayBegin, &Instance::overlayBegin);
    runByDepth(Handler::Overlay, &Instance::overlay);
    drawMessages();
    canvas.aimAt(frameSurface());
    // Comes last because it looks ahead through the finished list to tell whether a clear is
    // painted over.
    internal::spareFill(internal::output().picture);
}

} // namespace palmora
