#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// A weapon that nobody holds, lying or flying. Its kind is the weapon; a fast one knocks down whoever it strikes.
struct objWeapon : Kind<objWeapon> {
    static constexpr Traits traits{.depth = 1};

    int ammo = 0;
    double dir = 0; ///< The phase of its bobbing.
    FIELDS(ammo, dir)

    void create() override;
    void step() override;
    void draw() override;

    void rebound(Instance& obstacle);
    void strike(objEnemy& enemy);
    static void collisions(Collisions<objWeapon>& on);
};

/// Creates an item of that kind with that many shots left.
objWeapon& spawnWeapon(KindId item, Point at, int ammo);

/// Whether the gun partner would take the item.
bool scrIsGun(KindId item);
/// Whether an enemy who takes the item fights hand to hand.
bool scrIsMelee(KindId item);

/// Arms the player with a wall shotgun within reach, if there is one. His throw press asks this first, and does
/// nothing else when the answer is yes.
bool takeWallShotgun();

} // namespace palmora
