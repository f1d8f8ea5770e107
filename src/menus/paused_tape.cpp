/*
 * Redraws a still with random tears, tints and noise, scaled by a factor that its caller raises
 * and lowers. The places of the bands and lines are rolled once in begin, which has to run first;
 * the jitter is rolled anew on each draw.
 */
#include "menus/paused_tape.hpp"

#include "presentation/tape_noise.hpp"

namespace palmora {
namespace {

Tint fringes(double saturation, double factor) {
    return {fringe(saturation, factor), fringe(saturation, factor), fringe(saturation, factor),
            fringe(saturation, factor)};
}

} // namespace

void PausedTape::begin() {
    top = 0.6 * roomHeight();
    baseheight = 0.2 * roomHeight();
    double y = 0;
    for (int band = 0; band < dists; ++band) {
        // Offsets add up, so the bands run from top to bottom. Drawing the stretches between them
        // relies on that order.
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
    drawScanLines(liney, factor);
}

void PausedTape::drawTornPicture(const Surface& still, double factor) const {
    const double jitter = random(-0.5, 0.5);
    for (int band = 0; band < dists; ++band) {
        for (int row = 0; row < distheight[band]; ++row) {
            const double from = disty[band] - 1 + random(2) + row;
            // The shift grows with the square of the row: at full factor, row 10 moves 10 units
            // right, give or take 3. At factor 0 nothing shifts sideways.
            const Point at{(0.1 * row * row - 3 + random(6)) * factor, jitter + disty[band] + row};
            drawSurfacePart(still, {0, from, roomWidth(), from + 1}, at, {.colour = fringes(random(255), factor)});
        }
    }
    // Three bands leave four stretches, hence the inclusive bound.
    for (int stretch = 0; stretch <= dists; ++stretch) {
        const double from = stretch == 0 ? 0 : disty[stretch - 1] + distheight[stretch - 1];
        const double to = stretch == dists ? roomHeight() : disty[stretch];
        drawSurfacePart(still, {0, from, roomWidth(), to}, {0, from + jitter},
                        {.colour = fringes(100, factor), .alpha = 1 - random(0.2) * (stretch == 0 ? 1 : factor)});
    }
}

void PausedTape::drawTrackingBand(double factor) const {
    // The band grows by up to 100 units as the distortion fades.
    const double bottom = top + baseheight + roomHeight() * random(0.05, 0.1) + (1 - factor) * 100;
    drawRectangle({0, top, roomWidth(), bottom}, colours::white);
    drawBandEdges(top, bottom, factor);
}

} // namespace palmora
