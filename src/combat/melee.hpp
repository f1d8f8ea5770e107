#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// What a swing does to an ordinary enemy.
enum class Melee {
    None = -1,
    Blunt = 0,
    Cut = 1,
    Sever = 2,
    KnockDown = 4,
    Electric = 5,
    Hurt = 6, ///< The writer's restrained blows.
};

/// Whether the sprite is a melee swing, of a player or of an enemy.
bool scrIsAttacking(Sprite sprite);
/// The harm of the player's current swing; None without a player, or while he does not swing.
Melee scrGetMelee();

/// Whether a controllable player is swinging, and would overlap the target from 12 pixels further along his aim.
bool swingReaches(const Instance& target);

} // namespace palmora
