#pragma once

#include "frame/actor.hpp"

namespace palmora {

/// How a gun shoots in an enemy's hands.
struct Gun {
    /// What becomes of the smoke of a shot into an obstacle.
    enum class Smoke { ToAnything, ToSolid };

    Sound sound;
    double countdown = 0; ///< Steps to the next shot.
    double shake = 6;
    bool longBarrel = false; ///< The muzzle is tested with the weapon's shape, not the body's.
    int pellets = 1;
    int weight = 1; ///< Bullets that fly as one.
    double spread = 6;
    double slowest = 12, fastest = 16;
    double muzzle = 26, muzzleAngle = 0; ///< Where bullets start, from the shooter and his aim.
    Smoke smoke = Smoke::ToAnything;
    Sprite shell = {};
    double breech = 5, breechAngle = 5; ///< Where the shell leaves.
};

/// One shot, whatever his countdown and sprite.
void fire(Actor& shooter, const Gun& gun, double aim, KindId bullet);

/// Counts `reload` down, or fires the gun that his sprite shows. An empty gun does nothing.
void scrNPCShoot(Actor& shooter, double aim, KindId bullet);
inline void scrEnemyShoot(Actor& shooter, double aim) {
    scrNPCShoot(shooter, aim, kindOf<objEBullet>);
}

/// Whether the sprite is an enemy firing a gun.
bool scrIsShooting(Sprite sprite);

} // namespace palmora
