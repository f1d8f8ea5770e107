#pragma once

#include "frame/effector.hpp"
#include "frame/exits.hpp"
#include "player/player.hpp"
#include "playtest/stage.hpp"

#include <gtest/gtest.h>

namespace palmora {

/// The son arrives in the den's east passage on his trip, empty-handed, walking west: carried by the exit of the
/// floor before it.
inline void arriveInTheTigersDen(playtest::Stage& game) {
    constexpr Point arrival{1300, 272};
    constexpr Point shiftFromTheFloorBefore{1280, -64};
    game.arena();
    auto& carried = dynamic_cast<objPlayer&>(spawn(kindOf<objSonLSD>, arrival - shiftFromTheFloorBefore));
    carryPlayer(carried, {-1, 0}, shiftFromTheFloorBefore);
    requestRoom(rmTigersDen);
    ASSERT_TRUE(game.until(rmTigersDen, 200));
    ASSERT_TRUE(game.stepUntil([] { return livingPlayer() && livingPlayer()->active; }, 100));
}

} // namespace palmora
