#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// Daylight at the end of the cave. Walking into it ends the escape, with a long fade. An arrow shows the way up.
struct objCaveOpening : Kind<objCaveOpening> {
    static constexpr Traits traits{.depth = -100};

    double dir = 0;
    double arrowdir = 0; ///< The bobbing of the arrow that shows the way out.
    FIELDS(dir, arrowdir)

    void step() override;
    void draw() override;

    /// The glow, dimmed by that fraction, and the shaft of light below it.
    void drawDaylight(double dimming) const;
};

} // namespace palmora
