#pragma once

// Scenes that meet a level's objective before the player can act on it. Until he can, the HUD does not send him to
// the car.

namespace palmora {

/// Rooke has picked up the court's telephone and not yet put it down.
bool isCourtCallUnderway();
/// Lev is still to have his talk on the couch, and the hideout's steel doors are shut.
bool isCouchTalkAhead();

inline bool sceneWithholdsObjective() {
    return isCourtCallUnderway() || isCouchTalkAhead();
}

} // namespace palmora
