#pragma once

#include "enemies/enemy.hpp"

namespace palmora {

/// The current player's swing has hit him: by its sort he is killed or knocked out, and then removed.
void scrEnemyDieMelee(objEnemy& victim);
/// That many bullets, flying that way, have killed him. The room's kill count is the caller's business.
void scrEnemyDieShot(objEnemy& victim, int bullets, double bulletDirection);

} // namespace palmora
