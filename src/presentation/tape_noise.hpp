#pragma once

#include "catalog/catalog.hpp"

// The noise of a videotape that is not playing properly, shared by the tape screen and the pause screen. It covers the
// room's width. `factor`, from 0 to 1, is how strongly the specks are coloured.

namespace palmora {

/// White, pulled toward a random hue of that saturation.
Colour fringe(double saturation, double factor);

/// A drop-out somewhere along that row of the picture.
void drawSpeck(Sprite speck, double y, double factor = 0, Look look = {});
/// The white tracking band frays at its top, and breaks up toward its bottom.
void drawBandEdges(double top, double bottom, double factor = 0);
void drawScanLines(std::span<const double> heights, double factor = 0);

/// The deck's whole picture, whose colour wavers a little from frame to frame.
void drawWavering(const Surface& picture);
/// The flash with which the deck takes over the screen. It fades `alpha` by a frame's worth.
void drawDeckFlash(double& alpha);

} // namespace palmora
