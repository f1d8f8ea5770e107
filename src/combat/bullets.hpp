#pragma once

#include "combat/smoke.hpp"

// Fire one with `launchFacing(kindOf<objBullet>, muzzle, direction, speed)`, and eject its case with `launch` and
// objShell. A bullet carries no damage: whatever it hits counts the bullets that overlap it.

namespace palmora {

/// The bullets of a family (objBullet or objEBullet) that overlap the target's mask at that scale.
std::vector<Instance*> bulletsHitting(Instance& target, KindId bullets, double maskScale = 3);

/// Ends each of those bullets in a puff, and answers how many there were.
int absorbBullets(Instance& target, KindId bullets, Smoke smoke = greySmoke, double maskScale = 3);

} // namespace palmora
