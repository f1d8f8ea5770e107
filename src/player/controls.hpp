#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// Binds walking to W, A, S and D.
void scrInitKeyboard();

/// Z, and the left button while the mouse is in use.
bool isFireControl(Key key);
/// X, and the right button while the mouse is in use.
bool isThrowControl(Key key);

/// Which ways the player is steering.
struct Steering {
    bool left, right, up, down;
};
Steering steeringKeys();
Steering steeringKeysAndStick();

} // namespace palmora
