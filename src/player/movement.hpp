#pragma once

#include "player/player.hpp"

namespace palmora {

/// One step of walking as the keys or the stick steer, at up to `cap` pixels a step along each axis.
void scrPlayerMoveKeyboard(objPlayer& player, double cap);
/// Moves by the offset, slipping round corners as a walk does. The caller switches the walls solid.
void scrMoveGlide(objPlayer& player, Point offset);

/// Advances a walk sprite by hand, round and round.
void swayBody(Instance& walker, double frames);

/// The nearest multiple of 45 degrees, from 0 to 315.
inline double nearestEighth(double angle) {
    return wrap(roundToInt(angle / 45) * 45, 360);
}

} // namespace palmora
