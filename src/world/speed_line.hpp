#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// A streak that rushes past the subway car, the car on the highway, or into the trip's gate.
struct objSpeedLine : Kind<objSpeedLine> {
    double myy = 0; ///< How far beside the middle of the gate it is steered.
    FIELDS(myy)

    void create() override;
    void step() override;

private:
    void flicker();
};

} // namespace palmora
