/*
 * Fades a menu screen with two layers that take turns, and finds the menu row under the mouse. The
 * callers step fadeIn or fadeOut once a frame and then draw the layers on top of their picture,
 * both directions sharing alpha1 and alpha2.
 */
#include "menus/menu_overlay.hpp"

#include "frame/videotape.hpp"

namespace palmora {
namespace {

Colour greyOf(double strength) {
    return mix(colours::black, colours::white, min(strength, 1));
}

} // namespace

void MenuScreen::fadeIn(Rates rates) {
    // The glow starts to fall only when the sweep has gone; fadeOut raises them in the opposite
    // order. A sweep of 0.025 takes about 40 frames.
    if (above(alpha1, 0))
        alpha1 -= rates.sweep;
    else
        alpha2 = max(alpha2 - rates.glow, 0);
}

bool MenuScreen::fadeOut(Rates rates) {
    if (below(alpha2, 1))
        alpha2 += rates.glow;
    else if (below(alpha1, 1))
        alpha1 += rates.sweep;
    else
        return true;
    return false;
}

void MenuScreen::drawFadeLayers() const {
    if (above(alpha2, 0)) {
        const Blending glow(Blend::Add);
        drawCircle(roomCentre(), 0.74 * roomWidth(), greyOf(alpha2), greyOf(2 * alpha2));
    }
    if (above(alpha1, 0)) {
        const Blending sweep(Blend::Subtract);
        drawRectangle({0, 0, 640, 320}, Tint::horizontal(greyOf(alpha1), greyOf(2 * alpha1)));
    }
}

void MenuScreen::drawGrainAndVignette(double strength) {
    drawGrain(Blend::Subtract, greyOf(strength));
    const Blending shade(Blend::Subtract);
    drawCircle(view.size() * 0.5, 0.76 * view.width + random(24), colours::black,
               mix(colours::black, mix(colours::navy, colours::mint, random(0.25, 0.5)), strength));
}

std::optional<int> rowPointedAt(const Box& firstRow, int rows) {
    const Box column{firstRow.left, firstRow.top, firstRow.right, firstRow.top + rows * firstRow.height()};
    if (!mouseMoved() || !column.contains(pointerInView()))
        return std::nullopt;
    // With rows 16 units high, a pointer 40 below the top gives 2.5, so row 2.
    return floorToInt((pointerInView().y - column.top) / firstRow.height());
}

} // namespace palmora
