#pragma once

#include "assets/figures.hpp"
#include "catalog/catalog.hpp"

namespace palmora {

/// Leaves on the floor what an idle pose holds besides a weapon: a money bag or a poncho. Null for other sprites.
inline Instance* leaveBelongings(const Instance& idler) {
    const Sprite pose = idler.sprite_index;
    if (pose == sprEGangIdleMoney)
        return &spawn(kindOf<objMoneyBag>, idler.position() + Point{2, 8});
    if (!isOneOf(pose, sprSoldierIdleRain, sprSoldierIdlePonchoSmoke))
        return nullptr;
    Instance& poncho = spawn(kindOf<objPoncho>, idler.position());
    poncho.image_angle = idler.direction;
    return &poncho;
}

} // namespace palmora
