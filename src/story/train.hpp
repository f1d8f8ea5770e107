#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// The subway car of the writer's ride.
struct objTrain : Kind<objTrain> {
    double trainspeed = 0;
    double stationalpha = 1; ///< How much of the station still shows.
    FIELDS(trainspeed, stationalpha)
};

} // namespace palmora
