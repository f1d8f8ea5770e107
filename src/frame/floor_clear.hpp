#pragma once

// The three ways in which a floor comes to be cleared. The level controller tries them in every end step.

namespace palmora {

struct objEffector;

/// The first tutorial floor is clear once nobody on it can get up again.
void clearTutorialFloor(objEffector& controller);
/// A listed floor is clear once nothing threatens the player, and the level once its quota of floors is met.
void scrLevelClear(objEffector& controller);
/// Any floor is clear when its kills equal global.killamount.
void clearOnKillTarget(objEffector& controller);

} // namespace palmora
