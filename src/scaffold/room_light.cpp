/*
 * Both functions are empty, so calling them draws no light.
 */
#include "world/room_light.hpp"

namespace palmora {

void scrDrawJungleSun() {}
void scrDrawCaveLight() {}

} // namespace palmora
