#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// The drive along the sea that the scene card and the return card show: the city across the bay, and the roadside
/// rushing past.
struct CoastRoad {
    /// Out to a job under the moon, or home again at dawn.
    enum class Way { Out, Home };

    Way way = Way::Out;
    int reload = 16; ///< Steps until the next palm.
    RECORD_FIELDS(way, reload)

    void begin(Way newWay);
    void step();
    /// Also moves the skylines on.
    void draw(double phase) const;
};

} // namespace palmora
