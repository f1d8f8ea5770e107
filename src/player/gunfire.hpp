#pragma once

#include "player/arsenal.hpp"

namespace palmora {

/// One whole shot along `dir`: the three steps below, and the bullets.
void fireGun(Actor& shooter, const Firearm& gun);

/// What a shot costs and causes whether or not the muzzle is free: a round, the wait, the noise, shake and flash.
void discharge(Actor& shooter, const Firearm& gun);
/// If something stands right before the muzzle, puts that many puffs of smoke on it and answers true.
bool smokeIfBlocked(Actor& shooter, double aim, int puffs);
/// The case flies off to the right of the aim.
void ejectShell(const Actor& shooter, Sprite shell, Point from, double aim);
/// The same, from a gun held before the body.
void ejectShell(const Actor& shooter, Sprite shell);

/// The gun's bullets, from that muzzle.
void sendBullets(const Firearm& gun, Point muzzle, double aim);

/// The `light` of a shot.
inline constexpr double muzzleGlow = 20;

} // namespace palmora
