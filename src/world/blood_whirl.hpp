#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// The spiral of blood in which things burst on the trip.
void scrCreateBloodWhirl(Point at);

} // namespace palmora
