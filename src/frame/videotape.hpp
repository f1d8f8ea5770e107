#pragma once

#include "catalog/catalog.hpp"

// The look of worn tape, laid over the whole picture. All of it is drawn in view coordinates.

namespace palmora {

/// A little more than the view.
Box wholeView();

/// Fresh grain in every frame.
void drawGrain(Blend blend = Blend::Subtract, Colour tint = colours::white);
/// Flickering dark corners.
void drawVignette(double strength = 1);
/// Black at an amount of 0 and clear at 180. In between, one side loses its green and the other loses `drained`.
void drawFadeVeil(double amount, bool fadingOut, Colour drained = colours::pink);
/// Drop-outs and a band of tracking noise, at a strength of up to 100.
void drawTapeGlitch(double strength);

} // namespace palmora
