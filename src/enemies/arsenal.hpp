#pragma once

#include "enemies/weapons.hpp"

namespace palmora {

/// One weapon in the hands of one sort of enemy.
struct HeldWeapon {
    Sprite walk;
    Sprite attack;
    KindId item = {};   ///< The weapon as it lies on the floor.
    KindId family = {}; ///< Who picks that item up and holds it like this.
    int magazine = 0;   ///< 0 for anything but a gun.
    Wound wound = Wound::Blunt;
    bool alternates = false; ///< Each swing comes from the other side.

    constexpr bool isGun() const { return magazine > 0; }
};

/// The weapon that a walk or attack sprite shows, or null.
const HeldWeapon* weaponShown(Sprite sprite);
/// The walk sprite of a member of the family who has picked the item up. None if he cannot use it.
Sprite walkSpriteWith(KindId family, KindId item);

} // namespace palmora
