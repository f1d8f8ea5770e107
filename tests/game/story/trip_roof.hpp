#pragma once

#include "frame/effector.hpp"
#include "frame/exits.hpp"
#include "player/player.hpp"
#include "playtest/stage.hpp"
#include "world/trip_screen.hpp"

#include <gtest/gtest.h>

namespace palmora {

/// The son comes up onto the roof walking north out of the top of the swan's hall, carried by its exit, with the trip
/// screen that has been with him since his flat. `across` is where he left the hall.
inline void arriveOnTheRoof(playtest::Stage& game, double across = 320) {
    constexpr Point shiftFromTheHall{0, 800};
    constexpr double leftTheHallAt = 12;
    game.arena();
    spawn(kindOf<objLSD>, {});
    auto& carried = dynamic_cast<objPlayer&>(spawn(kindOf<objSon>, {across, leftTheHallAt}));
    carried.style = SonStyle::Trip;
    carryPlayer(carried, {0, -1}, shiftFromTheHall);
    requestRoom(rmLSDRoof);
    ASSERT_TRUE(game.until(rmLSDRoof, 200));
    ASSERT_TRUE(game.stepUntil([] { return livingPlayer() && livingPlayer()->active; }, 100));
}

} // namespace palmora
