#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// The vehicle that brings the player to a level and takes him away.
struct objCar : Kind<objCar> {
    int done = 0; ///< Below 2 while it is still arriving.
    FIELDS(done)
};

} // namespace palmora
