#include "menus/paused_tape.hpp"

#include "assets/frame.hpp"

namespace palmora {
namespace {

Colour fringe(double saturation, double factor) {
    return mix(colours::white, hsv(random(255), saturation, 255), factor);
}

Tint fringes(double saturation, double factor) {
    return {fringe(saturation, factor), fringe(saturation, factor), fringe(saturation, factor),
            fringe(saturation, factor)};
}

void drawSpeck(Sprite speck, double y, double factor, Look look = {}) {
    look.colour = fringe(random(255), factor);
    const double frame = random(frameCount(speck));
    drawSprite(speck, frame, {random(roomWidth()), y}, look);
}

void drawWhiteSpecks(int count, double y, double factor) {
    for (int speck = 0; speck < count; ++speck)
        drawSpeck(sprSmallWhiteDistortion, y, factor);
}

/// The band's lower edge breaks up, more coarsely row by row.
void drawRaggedEdge(double bottom, double factor) {
    for (int k = 0; k < 10; ++k) {
        const auto stretch = [k] { return choose({-1, 1}) * random(1 + 0.1 * k); };
        for (int large = 0; large < 3 * k + 3; ++large) {
            const double y = bottom - 40 + 3 * k + random(3);
            drawSpeck(sprMediumBlackDistortion, y, factor,
                      {.xscale = stretch(), .yscale = stretch(), .alpha = 1 - random(0.25)});
            for (int small = 0; small < k / 2; ++small)
                drawSpeck(sprSmallBlackDistortion, bottom - 9 + k, factor);
        }
        drawWhiteSpecks(40 - 2 * k, bottom + k, factor);
    }
}

} // namespace

void PausedTape::begin() {
    top = 0.6 * roomHeight();
    baseheight = 0.2 * roomHeight();
    double y = 0;
    for (int band = 0; band < dists; ++band) {
        disty[band] = y += floorToInt(random(0.3 * roomHeight()));
        distheight[band] = 10 + randomIndex(10);
    }
    for (double& line : liney)
        line = random(roomHeight());
}

void PausedTape::scrDrawPause(const Surface& still, const Surface& ghost, double factor) const {
    const Smoothing smooth;
    drawTornPicture(still, factor);
    drawSurface(ghost, {}, {.colour = fringe(50, factor), .alpha = 0.5});
    drawTrackingBand(factor);
    for (const double line : liney) {
        for (int speck = 0; speck < 20; ++speck) {
            const double y = line - 2 + random(3);
            drawSpeck(sprSmallWhiteDistortion, y, factor, {.alpha = random(0.3)});
        }
    }
}

void PausedTape::drawTornPicture(const Surface& still, double factor) const {
    const double jitter = random(-0.5, 0.5);
    for (int band = 0; band < dists; ++band) {
        for (int row = 0; row < distheight[band]; ++row) {
            const double from = disty[band] - 1 + random(2) + row;
            const Point at{(0.1 * row * row - 3 + random(6)) * factor, jitter + disty[band] + row};
            drawSurfacePart(still, {0, from, roomWidth(), from + 1}, at, {.colour = fringes(random(255), factor)});
        }
    }
    for (int stretch = 0; stretch <= dists; ++stretch) {
        const double from = stretch == 0 ? 0 : disty[stretch - 1] + distheight[stretch - 1];
        const double to = stretch == dists ? roomHeight() : disty[stretch];
        drawSurfacePart(still, {0, from, roomWidth(), to}, {0, from + jitter},
                        {.colour = fringes(100, factor), .alpha = 1 - random(0.2) * (stretch == 0 ? 1 : factor)});
    }
}

void PausedTape::drawTrackingBand(double factor) const {
    const double bottom = top + baseheight + roomHeight() * random(0.05, 0.1) + (1 - factor) * 100;
    drawRectangle({0, top, roomWidth(), bottom}, colours::white);
    drawRaggedEdge(bottom, factor);
    drawWhiteSpecks(80, top + 1, factor);
    drawWhiteSpecks(40, top, factor);
}

} // namespace palmora
