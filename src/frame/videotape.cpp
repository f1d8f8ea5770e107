/*
 * Lays tape noise, dark corners and fades over the picture, keeping nothing between calls. Grain,
 * vignette and glitch roll new random numbers each time, which makes them flicker; the fade
 * depends on its arguments alone. Colours must be read with the blending in mind: under
 * subtraction, white blacks out and black changes nothing.
 */
#include "frame/videotape.hpp"

#include "assets/frame.hpp"

namespace palmora {
namespace {

using namespace colours;

constexpr int streaksInBand = 30;

Colour flickeringGrey() {
    return mix(black, grey, random(1));
}

void drawTrackingBand(double y) {
    for (int streak = 0; streak < streaksInBand; ++streak) {
        const Point at{random(view.width), y - random(6)};
        const Look look{.xscale = 1 + random(2), .colour = flickeringGrey()};
        drawSprite(sprMediumWhiteDistortion, streak, at, look);
    }
}

} // namespace

Box wholeView() {
    return {-10, -10, view.width + 10, view.height + 10};
}

void drawGrain(Blend blend, Colour tint) {
    const Blending blending(blend);
    // The shift goes only up and left, by up to 32, and the tiling fills what it uncovers.
    drawSpriteTiled(sprNoise, 0, {-random(32), -random(32)}, {.colour = tint});
}

void drawVignette(double strength) {
    const double radius = 370 + random(34);
    const Colour cast = mix(mint, navy, 0.1 + random(0.4));
    const Blending darken(Blend::Subtract);
    // The centre subtracts nothing. At a strength of 0 the rim is black too, and the vignette
    // vanishes.
    drawCircle(view.size() * 0.5, radius, black, mix(black, mix(grey, cast, 0.15 + random(0.15)), strength));
}

void drawFadeVeil(double amount, bool fadingOut, Colour drained) {
    const double t = 0.5 + 0.5 * dcos(amount);
    const double u = abs(dsin(amount));
    const Colour leading = mix(black, mix(mint, white, t), t);
    // Up to 90 this side stays wholly dark. At 90, u is 1 and the second formula also gives white,
    // so nothing jumps; at 180 both colours are black.
    const Colour trailing = amount <= 90 ? white : mix(black, mix(drained, white, u), u);
    const Blending darken(Blend::Subtract);
    drawRectangle(wholeView(), fadingOut ? Tint::horizontal(trailing, leading) : Tint::horizontal(leading, trailing));
}

void drawTapeGlitch(double strength) {
    const Blending lighten(Blend::Add);
    for (int dropOut = 0; dropOut < strength; ++dropOut) {
        const Point at{random(view.width), random(view.height)};
        const Look look{.colour = flickeringGrey()};
        drawSprite(sprSmallWhiteDistortion, randomIndex(4), at, look);
    }
    // Rises with the strength, from 20 below the view to 30 above its lower edge at 100.
    drawTrackingBand(view.height + 20 - strength * 0.5);
    drawTrackingBand(view.height + 40 - strength * 0.6);
    for (int layer = 0; layer < 2; ++layer)
        drawGrain(Blend::Add, mix(black, white, strength * 0.01));
}

} // namespace palmora
