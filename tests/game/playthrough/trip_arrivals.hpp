#pragma once

#include "frame/effector.hpp"
#include "frame/exits.hpp"
#include "game/game_test.hpp"
#include "game/playthrough/mishaps.hpp"
#include "player/player.hpp"
#include "playtest/stage.hpp"
#include "world/trip_screen.hpp"

#include <functional>

// How the son comes into the floors of his trip, each carried by the exit of the room before it, and how their ways
// on take him: what the trip's rows of the table of chapters begin and end with, and the trip's own tests too.

namespace palmora::playthrough {

/// He comes up the stairs from the flat's landing, carried by its exit, on the trip.
inline void arriveOnTheFirstFloor(playtest::Stage& game) {
    constexpr Point onTheLanding{692, 456};
    constexpr Point upTheStairs{64, 584};
    game.arena();
    spawn(kindOf<objLSD>, {0, 0});
    auto& son = dynamic_cast<objPlayer&>(spawn(kindOf<objSon>, onTheLanding));
    carryPlayer(son, {0, -1}, upTheStairs);
    requestRoom(rmLSDFloor1);
    ASSERT_TRUE(game.until(rmLSDFloor1, 200));
    ASSERT_TRUE(game.stepUntil([] { return livingPlayer() && livingPlayer()->active; }, 100));
}

/// The gate has swallowed him and the game is on its way to the zebras.
inline bool isTakenByTheGate() {
    const objEffector* controller = effector();
    return inRoom(rmLSDGate) && isLeavingRoom() && controller && controller->nextroom == rmZebraBoss;
}

/// He has stepped into the den's lower passage's zone, and is being carried on to the gate walking west.
inline bool isOnHisWayToTheGate() {
    const objPlayer* son = livingPlayer();
    const objNextroom* zone = first<objNextroom>();
    return inRoom(rmBearBoss) && isLeavingRoom() && son && zone && zone->destination() == rmLSDGate &&
           son->addx == -1 && son->movex == 512 && son->movey == 384;
}

/// How the son comes into a floor: where he stood in the room before, how that room's exit shifts him, and the
/// way he walks in.
struct Arrival {
    Room room;
    Point from;
    Point shift;
    Point walk;
    int rounds = 0; ///< Left in his count by a gun that is no longer in his hands.
};

/// The launcher leaves the zebra's hall with him where he stands, empty-handed, and the rounds of the magnum he shot
/// the zebra with still stand in his count.
inline constexpr Arrival fromTheZebraHall{rmZebraBossAftermath, {384, 288}, {0, 0}, {0, 0}, 4};
/// The ballroom's service stair, walking east.
inline constexpr Arrival fromTheBallroom{rmLSDFloor3, {733, 64}, {-576, 384}, {1, 0}};
/// The den's west door, walking west; where on that wall it lies is the den's, and the east hall takes him anywhere
/// along it.
inline constexpr Arrival fromTheDen{rmLSDFloor4, {24, 240}, {608, 384}, {-1, 0}};
/// The same door's foot, where the den's fight most often leaves him.
inline constexpr Arrival fromTheDensDoorFoot{rmLSDFloor4, {24, 276}, {608, 384}, {-1, 0}};
/// The den's east passage, walking east: it leads on to the same floor, and sets him down in the boardroom's
/// north-west corner, under the washroom's door.
inline constexpr Arrival fromTheDensPassage{rmLSDFloor4, {1392, 104}, {-1280, 64}, {1, 0}};

/// He has come on the trip from `arrival`'s room before it, with the trip on the screen and `holding` in his hands.
inline void arrive(playtest::Stage& game, const Arrival& arrival, Sprite holding) {
    game.arena();
    spawn(kindOf<objLSD>, {0, 0});
    auto& son = dynamic_cast<objPlayer&>(spawn(kindOf<objSonLSD>, arrival.from));
    son.sprite_index = holding;
    son.ammo = arrival.rounds;
    carryPlayer(son, arrival.walk, arrival.shift);
    requestRoom(arrival.room);
    ASSERT_TRUE(game.until(arrival.room, 200));
    ASSERT_TRUE(game.stepUntil([] { return livingPlayer() && livingPlayer()->active; }, 100)) << whereabouts();
}

/// The floor's way on has taken him, toward `next` and shifted as the exit says.
inline std::function<bool()> isLeavingFor(Room next, Point shift) {
    return [=] {
        const objPlayer* son = livingPlayer();
        if (!son || !isLeavingRoom())
            return false;
        for (const objNextroom& zone : all<objNextroom>())
            if (zone.destination() == next && zone.movex == shift.x && zone.movey == shift.y && son->movex == shift.x &&
                son->movey == shift.y)
                return true;
        return false;
    };
}

} // namespace palmora::playthrough
