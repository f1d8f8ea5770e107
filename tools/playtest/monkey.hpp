#pragma once

#include "playtest/driver.hpp"

namespace palmora::playtest {

/// Runs that many frames of random play, pause and menu input. It keeps off the debug keys, and leaves nothing held.
void monkey(Driver& game, int frames, std::uint64_t seed);

} // namespace palmora::playtest
