#pragma once

#include "catalog/catalog.hpp"

// What flies out of a prop that breaks.

namespace palmora {

/// A pane in a prop's front, `depth` pixels ahead of its centre.
struct GlassFront {
    double facing; ///< At the prop's angle 0.
    int width;
    double depth = 0;
};

/// Throws a shard for each pixel of the pane. A prop that stands askew throws none.
void blowOutFront(const Instance& prop, const GlassFront& front);

/// Sometimes an arc at one point, and sometimes a spark within `reach` of another, flying away from the source.
void crackle(Point source, Point arcAt, Point sparkAround, double reach, std::optional<double> depth = {});

/// For a scene: puts a television, monitor or cabinet into its broken state, without a sound or a spark.
void breakQuietly(Instance& machine);

} // namespace palmora
