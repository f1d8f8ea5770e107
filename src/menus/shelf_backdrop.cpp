/*
 * Paints a sunset over a bay from back to front: sky and sun, two skylines, water, and a last pass
 * that tints and darkens the whole. The movement comes from the phase that the caller passes in,
 * so no state is kept here between frames. The scanlines are a separate call.
 */
#include "menus/shelf_backdrop.hpp"

#include "assets/shelf.hpp"
#include "frame/lettering.hpp"
#include "frame/videotape.hpp"

namespace palmora {
namespace {

using namespace colours;

constexpr double waterline = 176;
constexpr Point sunAt{240, 136};
constexpr Point glowAt{0, 128};

void drawSky(double phase) {
    drawRectangle({0, 0, roomWidth(), waterline},
                  Tint::vertical(mix({70, 16, 130}, {24, 30, 140}, pulse(phase)),
                                 mix({255, 70, 140}, {255, 130, 90}, pulse(1.7 * phase))));
    const double swell = 1 + 0.02 * dcos(8 * phase);
    {
        const Blending glow(Blend::Add);
        drawCircle(glowAt, 200, {70, 20, 60}, black);
        drawCircle(sunAt, 150 * swell, {200, 110, 20}, black);
    }
    drawSprite(sprCitySun, 0, sunAt, {swell, swell});
}

void drawSkyline(int frame, double scrolled) {
    const double width = spriteInfo(sprCityScape).width;
    // Two copies side by side hide the seam: scrolled by 250, a picture 200 wide is drawn at -50
    // and at 150. It has to be at least as wide as the room, or a gap would show on the right.
    for (const double copy : {0.0, width})
        drawSprite(sprCityScape, frame, {copy - wrap(scrolled, width), waterline});
}

void drawBay(double phase) {
    drawRectangle({0, waterline, roomWidth(), roomHeight()}, Tint::vertical({150, 40, 130}, {30, 24, 84}));
    const Blending glitter(Blend::Add);
    drawSprite(sprBayGlitter, phase / 3, {sunAt.x, waterline});
}

void drawWornColours() {
    drawVignette(0.3);
    {
        const Blending glow(Blend::Add);
        drawCircle(glowAt, 130, {50, 46, 30}, black);
    }
    const Blending drain(Blend::Subtract);
    drawRectangle({0, 0, roomWidth(), roomHeight()}, Tint::vertical(black, {0, 70, 0}));
}

} // namespace

void drawSundownTown(double phase) {
    const double frames = 4 * phase;
    drawSky(phase);
    // The skyline drawn first moves slower than the one in front, which gives depth.
    drawSkyline(1, 0.15 * frames);
    drawSkyline(0, 0.25 * frames);
    drawBay(phase);
    drawWornColours();
}

void drawScanlines(double strength) {
    const Blending darken(Blend::Subtract);
    const auto drawBand = [grey = mix(black, colours::grey, strength)](double top, int lines) {
        for (int line = 0; line < lines; ++line)
            drawRectangle({0, top + 4 * line, roomWidth(), top + 4 * line + 2}, grey);
    };
    // Lines are 2 units thick and 4 apart, so this band covers 7 to 29.
    drawBand(7, 6);
    drawBand(floorToInt(0.7 * roomHeight()), 10);
}

} // namespace palmora
