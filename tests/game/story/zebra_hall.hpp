#pragma once

#include "frame/effector.hpp"
#include "player/player.hpp"
#include "playtest/stage.hpp"

#include <gtest/gtest.h>

namespace palmora {

/// The son lands in the hall of panes as the gate leaves him there: on the trip, his revolver full, the room's own
/// figure standing in the middle of the floor.
inline void arriveInTheHall(playtest::Stage& game) {
    game.arena();
    spawn(kindOf<objLSD>, {0, 0});
    requestRoom(rmZebraBoss);
    ASSERT_TRUE(game.until(rmZebraBoss, 200));
    ASSERT_TRUE(livingPlayer());
}

/// The hall is being left for the room after it, with the son carried along on his feet.
inline bool isCarriedOnFromTheHall() {
    if (inRoom(rmZebraBossAftermath))
        return true;
    const objEffector* controller = effector();
    const objPlayer* son = livingPlayer();
    return inRoom(rmZebraBoss) && isLeavingRoom() && controller && controller->nextroom == rmZebraBossAftermath &&
           son && son->persistent && son->addx == 0 && son->addy == 0;
}

} // namespace palmora
