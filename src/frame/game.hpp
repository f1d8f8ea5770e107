#pragma once

#include "runtime/game.hpp"

namespace palmora {

/// This game, as the runtime is told about it.
const GameDescription& gameDescription();

} // namespace palmora
