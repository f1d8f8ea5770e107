/*
 * Draws a character in layers: both shadows first, then the legs, then the body.
 */
#include "player/figure.hpp"

namespace palmora {

namespace {

void drawShadowsAndLegs(const Actor& figure, Sprite legs, Sprite body, double frame, double flip) {
    Look legLook = figure.look();
    // The legs keep the figure's own scale and take only a new angle; `flip` mirrors the body and
    // its shadow alone.
    legLook.angle = figure.legdir;
    const Point shadowAt = figure.position() + Point{1, 1};
    drawSprite(legs, figure.legindex, shadowAt, legLook.shadow());
    drawSprite(body, frame, shadowAt, bodyLook(figure, flip).shadow());
    drawSprite(legs, figure.legindex, figure.position(), legLook);
}

} // namespace

Look bodyLook(const Actor& figure, double flip) {
    return {figure.image_xscale, flip, figure.dir, figure.image_blend, figure.image_alpha};
}

void drawUnderBody(const Actor& figure, Sprite legs, double flip) {
    drawShadowsAndLegs(figure, legs, figure.sprite_index, figure.image_index, flip);
}

void drawOnLegs(const Actor& figure, Sprite legs, double flip, const MuzzleFlash& flash) {
    const Sprite body = flash.isLit() ? flash.firing : figure.sprite_index.get();
    // The firing sprite is held at its frame 0, while image_index itself is left as it was.
    const double frame = flash.isLit() ? 0 : figure.image_index;
    drawShadowsAndLegs(figure, legs, body, frame, flip);
    drawSprite(body, frame, figure.position(), bodyLook(figure, flip));
}

} // namespace palmora
