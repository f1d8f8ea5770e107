#pragma once

#include "bake/context.hpp"

#include <set>

// The names in the game's catalog, which is read as text because the bake runs before the game is compiled.

namespace palmora::bake {

std::set<std::string> catalogKinds(const Context& context);

/// In room order.
std::vector<std::string> catalogRooms(const Context& context);

} // namespace palmora::bake
