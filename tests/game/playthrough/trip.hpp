#pragma once

#include "frame/globals.hpp"
#include "story/chapter25/cast_roll.hpp"
#include "world/trip_screen.hpp"

// What the playthroughs of the son's trip share: its rooms in their order, and the credits at its end.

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

} // namespace palmora::playthrough
