#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

enum class Sight { Clear = 0, Hidden = 1, AcrossFurniture = 2 };

inline constexpr double sightRange = 260;
/// How far apart the places are that a look tests: for the glance of one at rest, and for one who is hunting.
inline constexpr double glanceStep = 12;
inline constexpr double stareStep = 4;

/// Marches the looker's own shape toward the point. Walls, doors and solids block; glass does not.
/// A look within range leaves walls, glass and furniture solid.
Sight scrLookExt(const Instance& looker, Point at, double marchStep, double range);
inline Sight scrLook(const Instance& looker, Point at, double marchStep) {
    return scrLookExt(looker, at, marchStep, sightRange);
}

} // namespace palmora
