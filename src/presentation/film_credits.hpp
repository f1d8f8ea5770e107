#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// The titles that run over the trip screen, in view coordinates.
void scrDrawCredits(Instance& trip);

} // namespace palmora
