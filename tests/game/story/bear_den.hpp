#pragma once

#include "frame/effector.hpp"
#include "frame/exits.hpp"
#include "player/player.hpp"
#include "playtest/stage.hpp"

#include <gtest/gtest.h>

namespace palmora {

/// The son arrives in the den's upper passage walking east, carried by the exit of the floor before it, with
/// whatever he held there.
inline void arriveInTheDen(playtest::Stage& game, Sprite holding = {}) {
    constexpr Point arrival{48, 196};
    constexpr Point shiftFromTheFloorBefore{-512, 128};
    game.arena();
    auto& carried = dynamic_cast<objPlayer&>(spawn(kindOf<objSon>, arrival - shiftFromTheFloorBefore));
    if (holding)
        carried.sprite_index = holding;
    carryPlayer(carried, {1, 0}, shiftFromTheFloorBefore);
    requestRoom(rmBearBoss);
    ASSERT_TRUE(game.until(rmBearBoss, 200));
    ASSERT_TRUE(game.stepUntil([] { return livingPlayer() && livingPlayer()->active; }, 100));
}

} // namespace palmora
