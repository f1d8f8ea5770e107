#pragma once

#include "assets/figures.hpp"
#include "frame/effector.hpp"
#include "frame/exits.hpp"
#include "player/characters/trip_son.hpp"
#include "player/player.hpp"
#include "playtest/stage.hpp"
#include "world/trip_screen.hpp"

#include <gtest/gtest.h>

namespace palmora {

/// The son comes up the stairs at the foot of the swan's ballroom on his trip, with the axe, carried by the way up
/// from the floor below it.
inline void arriveInTheSwansHall(playtest::Stage& game) {
    constexpr Point arrival{320, 776};
    constexpr Point shiftFromTheFloorBelow{256, 736};
    game.arena();
    spawn<objLSD>({0, 0});
    auto& carried = dynamic_cast<objPlayer&>(spawn(kindOf<objSonLSD>, arrival - shiftFromTheFloorBelow));
    carried.sprite_index = sprSonWalkAxeLSD;
    carryPlayer(carried, {0, -1}, shiftFromTheFloorBelow);
    requestRoom(rmSwanBoss);
    ASSERT_TRUE(game.until(rmSwanBoss, 200));
    ASSERT_TRUE(game.stepUntil([] { return livingPlayer() && livingPlayer()->active; }, 100));
}

} // namespace palmora
