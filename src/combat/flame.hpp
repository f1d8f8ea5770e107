#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// Adds one objFlame to a flamethrower's stream. `lastflame` is the emitter's record of the one before.
void shootFlame(Point nozzle, double aim, Ref<>& lastflame);

} // namespace palmora
