#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// A heavy bag that swings away from a punch.
struct objBoxingBag : Kind<objBoxingBag> {
    static const Traits traits;

    bool punch = false; ///< The player's current swing has already landed.
    FIELDS(punch)

    void create() override { image_speed = 0; }
    void step() override;
    void animationEnd() override { image_speed = 0; }
    void draw() override;

    void hit(Point from);
};

} // namespace palmora
