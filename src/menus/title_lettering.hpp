#pragma once

#include "catalog/catalog.hpp"

// The extruded lettering of the title screen. `phase` is in degrees, and drives every pulse.

namespace palmora {

void drawGameLogo(double phase);
void drawTitleItem(std::string_view text, Point at, double extrusion, bool highlighted, double phase);

} // namespace palmora
