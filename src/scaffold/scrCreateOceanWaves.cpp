#include "world/backgrounds.hpp"

namespace palmora {

void scrCreateOceanWaves() {}

} // namespace palmora
