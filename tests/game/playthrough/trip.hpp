#pragma once

#include "assets/chapter25.hpp"
#include "assets/figures.hpp"
#include "assets/props.hpp"
#include "assets/songs.hpp"
#include "frame/effector.hpp"
#include "frame/exits.hpp"
#include "frame/globals.hpp"
#include "player/player.hpp"
#include "runtime/room.hpp"
#include "story/chapter25/cast_roll.hpp"
#include "world/trip_screen.hpp"

#include <gtest/gtest.h>

// What the playthroughs of the son's trip share: its rooms in their order, the ways out of its floors, and the credits
// at its end.

namespace palmora::playthrough {

/// From his flat up to the roof, in the order he goes through them.
inline constexpr Room tripRooms[] = {rmLSDIntro,  rmLSDFloor1,          rmBearBoss,  rmLSDGate,
                                     rmZebraBoss, rmZebraBossAftermath, rmLSDFloor3, rmTigersDen,
                                     rmLSDFloor4, rmSwanBoss,           rmLSDRoof};

inline bool areTheCreditsRolling() {
    const objLSD* trip = first<objLSD>();
    return trip && trip->on;
}

/// The roll's bars, six cards and the empty one standing out its time, the cast, and the fade to the title.
inline int framesOfCredits() {
    return 120 + 7 * 582 + castRollFrames() + 300;
}

/// Lev has Osip's shotgun in his hands and can walk.
inline bool holdsTheShotgun() {
    const objPlayer* lev = livingPlayer();
    return lev && lev->active && lev->sprite_index == sprSonWalkShotgun;
}

/// Osip has been and gone: Lev has the shotgun's one round, and the screens, the cabinets and the basin are broken.
inline void expectTheFlatInPieces() {
    const objPlayer& lev = *livingPlayer();
    EXPECT_EQ(lev.ammo, 1);
    EXPECT_TRUE(lev.aimon);
    EXPECT_FALSE(exists(kindOf<objLSDShotgun>));
    EXPECT_FALSE(exists(kindOf<objMafiaFlip>));
    EXPECT_EQ(global.shake, 0);
    EXPECT_EQ(global.currentsong, musTripFight);
    for (const Instance& screen : all(kindOf<objTVBig>))
        EXPECT_EQ(screen.sprite_index, sprTVBigBroken);
    for (const Instance& cabinet : all(kindOf<objArcadeIronmaw>))
        EXPECT_EQ(cabinet.sprite_index, sprArcadeIronmawBroken);
    EXPECT_EQ(first(kindOf<objLSDSink>)->sprite_index, sprLSDSinkOverflowing);
    const std::vector<Tile> trip = tilesOfLayer(3);
    ASSERT_FALSE(trip.empty());
    for (const Tile& tile : trip)
        EXPECT_TRUE(tile.visible);
}

/// He has stepped into the zone at the dark end of the tiger's den, and is being carried on walking west.
inline bool isOnHisWayOutOfTheTigersDen() {
    const objPlayer* son = livingPlayer();
    if (!inRoom(rmTigersDen) || !isLeavingRoom() || !son)
        return false;
    for (const objNextroom& zone : all<objNextroom>())
        if (zone.overlaps(*son))
            return zone.destination() == rmLSDFloor4 && son->addx == -1 && son->movex == 608 && son->movey == 384;
    return false;
}

/// He has stepped onto the stairs' zone of the swan's ballroom, and is being carried up to the roof.
inline bool isOnHisWayToTheRoof() {
    const objPlayer* son = livingPlayer();
    const objNextroom* zone = first<objNextroom>();
    return inRoom(rmSwanBoss) && isLeavingRoom() && son && zone && zone->destination() == rmLSDRoof &&
           son->addy == -1 && son->movex == 0 && son->movey == 800;
}

} // namespace palmora::playthrough
