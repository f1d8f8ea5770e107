#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// The sea around the boat. The camera rides its swell.
struct objWaves : Kind<objWaves> {
    double dir = 0; ///< The phase of the swell.
    FIELDS(dir)
};

} // namespace palmora
