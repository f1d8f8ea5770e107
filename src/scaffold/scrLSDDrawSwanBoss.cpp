#include "story/trip_bosses.hpp"

namespace palmora {

void scrLSDDrawSwanBoss() {}

} // namespace palmora
