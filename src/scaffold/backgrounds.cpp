/*
 * Both functions have empty bodies, so calling them creates nothing.
 */
#include "world/backgrounds.hpp"

namespace palmora {

void scrCreateBackground() {}
void scrCreateOceanWaves() {}

} // namespace palmora
