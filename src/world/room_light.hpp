#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

// Light and darkness over the whole picture of a few rooms, in view coordinates.

void scrDrawJungleSun();
void scrDrawCaveLight();

} // namespace palmora
