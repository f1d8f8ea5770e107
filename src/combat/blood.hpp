#pragma once

#include "catalog/catalog.hpp"

// Decals, squirts, pools, body pieces and debris need only their catalog names: see combat/launch.hpp.

namespace palmora {

/// The blood of a melee kill. The butcher draws more.
void scrMeleeBlood(Point at);
/// The blood of a hit by that many bullets, flying along the direction.
void scrBloodShot(Point at, int bullets, double direction);
/// The same with big stains, and then the player dies of it.
void scrBloodShotDead(objPlayer& player, int bullets, double direction);
/// The same with a red puff, and sometimes a squirt.
void scrBloodShotSmoke(Point at, int bullets, double direction);

/// The burst of a corpse or a body piece, fanning out along the angle.
void bloodBurst(Point at, double angle);
/// That many objBigBlood within 12 pixels.
void scatterBigBlood(Point at, int count);
/// An objBloodSquirt whose jet points along the angle.
Instance& squirtBlood(Point at, double angle);

} // namespace palmora
