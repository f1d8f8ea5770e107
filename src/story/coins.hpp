#pragma once

#include "runtime/maths.hpp"

namespace palmora {

/// Somebody pays: so many handfuls of three coins slide away from about that point.
void spillCoins(Point at, double direction, int handfuls);

} // namespace palmora
