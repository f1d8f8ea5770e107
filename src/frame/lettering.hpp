#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// Draws a surface of lettering with a one-pixel outline round whatever it shows.
inline void drawOutlined(const Surface& lettering, Point at, Colour outline, double scale = 1) {
    for (const Point offset : {Point{1, 0}, Point{-1, 0}, Point{0, 1}, Point{0, -1}})
        drawSurface(lettering, at + offset, {.xscale = scale, .yscale = scale, .colour = outline});
    drawSurface(lettering, at, {.xscale = scale, .yscale = scale});
}

/// Swings between 0 and 1, starting at 1: the fraction for a pulsing colour.
inline double pulse(double degrees) {
    return 0.5 + 0.5 * dcos(degrees);
}

} // namespace palmora
