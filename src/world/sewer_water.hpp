#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// The parent of the sewer's channels of running water.
struct objSewerWater : Kind<objSewerWater> {
    bool reset = false; ///< Its picture is to be made anew.
    FIELDS(reset)
};

} // namespace palmora
