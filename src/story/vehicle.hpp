#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// The family of vehicles that bring the player to a level or take him away.
struct objCar : Kind<objCar> {
    enum class Arrival { Inside, WalkingOut, Over };

    Arrival done = Arrival::Inside; ///< Until it is over, the floor cannot be restarted.
    FIELDS(done)
};

} // namespace palmora
