/*
 * Draws worn-tape noise from random specks, tints and a fading flash. The torn band edges and the
 * scan lines both end in drawSpeck, which picks the frame, colour and horizontal position. Nothing
 * is remembered between calls, so the noise differs each time; only the flash has a state, and its
 * caller holds it.
 */
#include "presentation/tape_noise.hpp"

#include "assets/frame.hpp"

namespace palmora {
namespace {

void drawSpecks(Sprite speck, int count, double y, double factor) {
    for (int drawn = 0; drawn < count; ++drawn)
        drawSpeck(speck, y, factor);
}

double flippedScale(double limit) {
    const double size = random(limit);
    return oneIn(2) ? size : -size;
}

} // namespace

Colour fringe(double saturation, double factor) {
    return mix(colours::white, hsv(random(255), saturation, 255), factor);
}

void drawSpeck(Sprite speck, double y, double factor, Look look) {
    const int frame = randomIndex(isOneOf(speck, sprSmallWhiteDistortion, sprSmallBlackDistortion) ? 3 : 2);
    // Replaces whatever colour the caller put in look; scale and alpha are kept.
    look.colour = fringe(random(255), factor);
    drawSprite(speck, frame, {random(roomWidth()), y}, look);
}

void drawBandEdges(double top, double bottom, double factor) {
    for (int row = 0; row < 10; ++row) {
        const double limit = 1 + 0.1 * row;
        // Holes grow in number and size down the edge: 3 with scale limit 1 in row 0, 30 with
        // limit 1.9 in row 9.
        for (int hole = 0; hole < 3 * row + 3; ++hole) {
            const Look torn{.xscale = flippedScale(limit), .yscale = flippedScale(limit), .alpha = random(0.75, 1)};
            drawSpeck(sprMediumBlackDistortion, bottom - 40 + 3 * row + random(3), factor, torn);
            drawSpecks(sprSmallBlackDistortion, row / 2, bottom - 9 + row, factor);
        }
        drawSpecks(sprSmallWhiteDistortion, 40 - 2 * row, bottom + row, factor);
    }
    drawSpecks(sprSmallWhiteDistortion, 80, top + 1, factor);
    drawSpecks(sprSmallWhiteDistortion, 40, top, factor);
}

void drawScanLines(std::span<const double> heights, double factor) {
    for (const double line : heights) {
        for (int speck = 0; speck < 20; ++speck) {
            const Look faint{.alpha = random(0.3)};
            drawSpeck(sprSmallWhiteDistortion, line - 2 + random(3), factor, faint);
        }
    }
}

void drawWavering(const Surface& picture) {
    const double hue = random(255);
    const double saturation = random(10);
    drawSurface(picture, {}, {.colour = hsv(hue, saturation, 255 - random(10))});
}

void drawDeckFlash(double& alpha) {
    if (!above(alpha, 0))
        return;
    const Blending flash(Blend::Add);
    drawRectangle({0, 0, roomWidth(), roomHeight()}, colours::white, alpha);
    // Fades by a fixed step per call, whatever time has passed: from 1, about ten calls.
    alpha -= 0.1;
}

} // namespace palmora
