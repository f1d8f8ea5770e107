#pragma once

#include "frame/actor.hpp"
#include "player/muzzle_flash.hpp"

// Drawing a character: legs turned to `legdir` under a body turned to `dir`. `flip` is the body's vertical scale.

namespace palmora {

/// While the flash is lit, it stands in for the body's own frame.
void drawOnLegs(const Actor& figure, Sprite legs, double flip, const MuzzleFlash& flash);
/// All but the body itself: both shadows, and the legs.
void drawUnderBody(const Actor& figure, Sprite legs, double flip);
Look bodyLook(const Actor& figure, double flip);

} // namespace palmora
