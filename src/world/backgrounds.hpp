#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// Gives the room the background that suits it and its character, unless it has one.
void scrCreateBackground();
/// Gives the boat's rooms their sea.
void scrCreateOceanWaves();

} // namespace palmora
