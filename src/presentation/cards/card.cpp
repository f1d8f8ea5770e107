/*
 * Advances a card's fade and tilt frame by frame, and lays the veil and the wear over its picture.
 */
#include "presentation/cards/card.hpp"

#include "frame/videotape.hpp"

namespace palmora {

void Card::drawFade(FadeRates rates, Colour drained) {
    // At a rate of 5, going from 0 to 180 takes 36 frames. Setting `fade` turns the value back
    // from wherever it stands.
    amount = fade ? approach(amount, 0, rates.out) : approach(amount, fullyShown, rates.in);
    if (amount >= fullyShown)
        return;
    const ViewCoordinates screen;
    drawFadeVeil(amount, fade, drained);
}

void Card::sway() {
    dir += 4;
    view.angle = 2 * dcos(0.3 * dir);
}

void Card::drawWear(Colour rim) {
    drawGrain();
    const Blending darken(Blend::Subtract);
    drawCircle(roomCentre(), 0.8 * roomWidth() + random(10), colours::black, rim);
}

} // namespace palmora
