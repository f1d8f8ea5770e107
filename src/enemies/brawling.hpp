#pragma once

#include "enemies/roaming.hpp"

namespace palmora {

/// The small ways in which those who fight hand to hand differ.
struct Brawl {
    bool stopsAtSight = false; ///< A routine look ends his path, and the end of a path calls off a second lunge.
    bool whiffs = false;       ///< The swing sounds whenever he is ready to strike, even in the middle of one.
};
inline constexpr Brawl streetBrawl{.stopsAtSight = true, .whiffs = true};
inline constexpr Brawl policeBrawl{};
inline constexpr Brawl heavyBrawl{.whiffs = true};

/// One step of an enemy with a melee weapon: resting, looking, running in, swinging and searching.
void fightHandToHand(objEnemy& brawler, Instance& player, Rest rest, Brawl brawl);
/// The part of it that follows the routine look.
void pressAttack(objEnemy& brawler, Instance& player, Brawl brawl);

} // namespace palmora
