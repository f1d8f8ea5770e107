#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

struct objEffector;

/// Shift is held, or the touch toggle is on.
bool isAimingFar();

/// While the mouse aims far: how far ahead of the player the view's centre should rest. It grows with the pointer's
/// distance from the middle of the picture, not from the player, so the moving view does not chase its own aim point.
Point mouseLookAhead();

/// Puts the aim point under the pointer, as a new room has it.
void resetAimPoint();
/// While the mouse aims, brings the aim point up to date with the pointer and the view.
void followPointer();
/// Places the aim point for this frame, and draws the cursor on it and the tutorial's arrows.
void aimAndDrawCursor(objEffector& controller);

} // namespace palmora
