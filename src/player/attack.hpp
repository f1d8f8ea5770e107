#pragma once

#include "frame/actor.hpp"

// An attack swaps the walk sprite for the weapon's attack sprite, and the end of that animation swaps it back.

namespace palmora {

/// Swings or fires what he holds. Nothing happens in the middle of an attack, in a pose or with an empty gun.
/// If a gun went off, the answer is its firing sprite.
Sprite scrPlayerAttack(Actor& attacker);
void scrPlayerEndAttack(Actor& attacker);

} // namespace palmora
