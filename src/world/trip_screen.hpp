#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// Draws the warped picture of an objLSD onto the window, and the overlays over it.
void scrDrawLSD(Instance& trip);

} // namespace palmora
