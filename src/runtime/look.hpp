#pragma once

#include "runtime/colour.hpp"

namespace palmora {

/// A colour for each corner, or one for all.
struct Tint {
    Colour topLeft, topRight, bottomRight, bottomLeft;

    constexpr Tint(Colour all = colours::white) : Tint(all, all, all, all) {}
    constexpr Tint(Colour tl, Colour tr, Colour br, Colour bl)
        : topLeft(tl), topRight(tr), bottomRight(br), bottomLeft(bl) {}

    static constexpr Tint horizontal(Colour left, Colour right) { return {left, right, right, left}; }
    static constexpr Tint vertical(Colour top, Colour bottom) { return {top, top, bottom, bottom}; }
};

/// How a picture is drawn: `drawSprite(sprLamp, 0, position(), {.angle = dir, .alpha = 0.5})`.
struct Look {
    double xscale = 1;
    double yscale = 1;
    double angle = 0;
    Tint colour = {};
    double alpha = 1;

    /// The same shape in half-clear black.
    constexpr Look shadow() const { return {xscale, yscale, angle, colours::black, 0.5}; }
};

} // namespace palmora
