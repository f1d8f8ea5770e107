#pragma once

#include "enemies/enemy.hpp"

namespace palmora {

/// One step of an enemy with empty hands: he makes for the nearest weapon if he can see it, and otherwise keeps away
/// from the player. Taking a melee weapon replaces him by his family's brawler.
void scrGoGetWeapon(objEnemy& enemy, Point player);

} // namespace palmora
