#pragma once

#include "frame/actor.hpp"

namespace palmora {

/// Counts `reload` down, or fires the gun that his sprite shows. An empty gun does nothing.
void scrNPCShoot(Actor& shooter, double aim, KindId bullet);
inline void scrEnemyShoot(Actor& shooter, double aim) {
    scrNPCShoot(shooter, aim, kindOf<objEBullet>);
}

bool scrIsShooting(Sprite sprite);

} // namespace palmora
