#include "world/trip_screen.hpp"

namespace palmora {

void scrDrawLSD(Instance&) {}

} // namespace palmora
