#pragma once

#include "enemies/roaming.hpp"

namespace palmora {

/// How a gunman goes after a player who has slipped out of sight.
enum class Chase {
    Brief,     ///< He runs to where the player is, once or twice, and then gives up.
    Dogged,    ///< He plans the chase again and again until he sees him.
    Cautious,  ///< He runs there once, and again only if he catches a glimpse.
    Lumbering, ///< Like Dogged, but he gives up wherever a path ends.
};

/// One step of an armed gunman: resting, looking, charging, firing and chasing.
void fightWithGun(objEnemy& gunman, Point player, Rest rest, Chase chase);

} // namespace palmora
