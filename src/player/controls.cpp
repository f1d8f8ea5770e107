/*
 * Turns raw keys into the player's controls and steering, using the bindings and input flags held
 * in `global`.
 */
#include "player/controls.hpp"

#include "frame/globals.hpp"

namespace palmora {

void scrInitKeyboard() {
    global.leftkey = Key::A;
    global.rightkey = Key::D;
    global.upkey = Key::W;
    global.downkey = Key::S;
}

bool isFireControl(Key key) {
    // With `global.xbox` set, the mouse button no longer counts, but the key still does.
    return key == Key::Z || (key == Key::MouseLeft && !global.xbox);
}

bool isThrowControl(Key key) {
    return key == Key::X || (key == Key::MouseRight && !global.xbox);
}

Steering steeringKeys() {
    return {isHeld(global.leftkey), isHeld(global.rightkey), isHeld(global.upkey), isHeld(global.downkey)};
}

Steering steeringKeysAndStick() {
    const Steering keys = steeringKeys();
    // Either source is enough for a direction. Opposite ways may both be true, and the caller has
    // to settle that.
    return {keys.left || global.mobile_touch_left, keys.right || global.mobile_touch_right,
            keys.up || global.mobile_touch_up, keys.down || global.mobile_touch_down};
}

} // namespace palmora
