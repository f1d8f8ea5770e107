#pragma once

#include "assets/menus.hpp"
#include "catalog/catalog.hpp"

namespace palmora {

/// What the video recorder is doing. The numbers are frames of the symbol's sprites.
enum class DeckSymbol { Rewind, FastForward, Stop, Play, Pause };

/// In the top left corner, as the recorder superimposes it.
inline void drawDeckSymbol(DeckSymbol symbol) {
    constexpr Point at{34, 24};
    const double frame = static_cast<int>(symbol);
    const auto pale = [](double saturation, double value) {
        const double hue = random(255);
        return hsv(hue, saturation, value - random(5));
    };
    {
        const Blending shadow(Blend::Subtract);
        drawSprite(sprVCRSymbol2, frame, at, {1.5, 0.75, 0, pale(random(20), 155), random(0.5)});
    }
    drawSprite(sprVCRSymbol, frame, at, {1.5, 0.75, 0, pale(random(20), 255)});
}

} // namespace palmora
