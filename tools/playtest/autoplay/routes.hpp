#pragma once

#include "playtest/autoplay/hands.hpp"

namespace palmora::playtest {

/// Plays one frame of whatever the room wants besides fighting: walks to the next thing, clicks it, or leaves.
/// A route keeps no memory, only reads the room, so it goes on from anywhere: after a death, a pause or a rewind.
void followRoute(Hands& hands, const objPlayer& player);

} // namespace palmora::playtest
