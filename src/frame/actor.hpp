#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// How far an enemy has noticed the player.
enum class Alert {
    AtRest = 0,
    Attacking = 1,
    AcrossFurniture = 2, ///< He is in sight, but not in reach.
    Searching = 3,
    Waiting = 4,   ///< Out of sight: a gunman will plan one more chase, a dodger holds.
    LostSight = 5, ///< A gunman plans a chase at once, and then waits.
};

/// A figure that stands on legs: a playable character, the gun partner, an enemy or a story figure. The routines that
/// unrelated kinds share (walking a grid path, looking, aiming, attacking, dropping a weapon) take one of these.
/// Its body sprite is the only record of the weapon it holds.
struct Actor : Extends<Actor> {
    double dir = 0;  ///< Where the body aims.
    double left = 1; ///< The body's vertical scale, flipped so that swings alternate.
    int ammo = 0;
    double reload = 0; ///< Until the next attack.
    double light = 0;  ///< Muzzle glow.
    double legdir = 0;
    double legindex = 0;
    Alert alert = Alert::AtRest; ///< Also where a failed walk is reported.
    Path path;
    FIELDS(dir, left, ammo, reload, light, legdir, legindex, alert, path)
};

} // namespace palmora
