#pragma once

#include "catalog/catalog.hpp"

// A noise calls the three nearest enemies, if they are at rest and within earshot. Walls do not muffle it.

namespace palmora {

/// A gunshot or an alarm where the player stands. While there is no player it is heard where its source is.
void scrHearPlayer(const Instance& source);
/// A blast, which also draws out the men behind cover.
void scrHearSomething(Point at);

} // namespace palmora
