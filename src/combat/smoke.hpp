#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// The colours that a puff fades between.
struct Smoke {
    Colour from;
    Colour to;
};
inline constexpr Smoke greySmoke{colours::grey, colours::darkGrey};
inline constexpr Smoke redSmoke{colours::red, colours::maroon};

/// The puff of an impact: grey from a wall or a prop, red from flesh.
struct objSmokeHit : Kind<objSmokeHit> {
    Colour color1 = greySmoke.from;
    Colour color2 = greySmoke.to;
    FIELDS(color1, color2)

    void create() override;
    void step() override;
    void animationEnd() override { destroy(); }
};

/// A puff that is turned to the heading and drifts along it at less than a pixel a step.
objSmokeHit& puff(Point at, double heading, Smoke smoke = greySmoke);

} // namespace palmora
