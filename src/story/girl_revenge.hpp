#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// The scene that waits behind the cell door of the police station.
struct objGirlRevenge : Kind<objGirlRevenge> {
    int state = 0;
    FIELDS(state)

    bool hasBegun() const { return state != 0; }
};

} // namespace palmora
