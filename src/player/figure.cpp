#include "player/figure.hpp"

namespace palmora {

Look bodyLook(const Actor& figure, double flip) {
    return {figure.image_xscale, flip, figure.dir, figure.image_blend, figure.image_alpha};
}

void drawUnderBody(const Actor& figure, Sprite legs, double flip) {
    Look legLook = figure.look();
    legLook.angle = figure.legdir;
    const Point shadowAt = figure.position() + Point{1, 1};
    drawSprite(legs, figure.legindex, shadowAt, legLook.shadow());
    drawSprite(figure.sprite_index, figure.image_index, shadowAt, bodyLook(figure, flip).shadow());
    drawSprite(legs, figure.legindex, figure.position(), legLook);
}

void drawOnLegs(const Actor& figure, Sprite legs, double flip) {
    drawUnderBody(figure, legs, flip);
    drawSprite(figure.sprite_index, figure.image_index, figure.position(), bodyLook(figure, flip));
}

} // namespace palmora
