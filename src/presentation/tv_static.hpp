#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// The base of a kind that can cover the screen with television static. Set `noise` to start a burst.
struct NoiseCarrier : Extends<NoiseCarrier> {
    int noise = 0; ///< Frames of static still to draw.
    int nwait = 3; ///< Frames until the pattern jumps.
    int nx = 0, ny = 0;
    int nindex = 0;
    FIELDS(noise, nwait, nx, ny, nindex)
};

void scrInitNoise(NoiseCarrier& carrier);
/// Draws one frame of a running burst, in view coordinates, and counts it.
void scrDrawNoise(NoiseCarrier& carrier);

} // namespace palmora
