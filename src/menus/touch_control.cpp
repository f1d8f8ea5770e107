/*
 * Gives the touch controls their common behaviour: the fade-in, the claim on one finger and its
 * release, and the easing of the scale. A claimed finger is marked in the shared globals, so that
 * a second control passes it over.
 */
#include "menus/touch_control.hpp"

#include "frame/globals.hpp"

namespace palmora {

void TouchControl::create() {
    real_alpha = global.mobile_config.brightness;
    image_alpha = 0;
    image_speed = 0;
}

/// A hidden control does not see its finger lift, and would take the next touch anywhere for its own.
void TouchControl::step() {
    if (!visible && finger != noFinger)
        unbind();
}

void TouchControl::draw() {
    image_alpha = approach(image_alpha, real_alpha, 0.01);
    if (settling > 0)
        --settling;
}

bool TouchControl::bindNewTouch(const std::function<bool(Point)>& covers) {
    for (int point = 0; point < touchPoints; ++point) {
        if (touch(point).pressed && !global.device_used_figers[point] && covers(touch(point).position)) {
            global.device_used_figers[point] = true;
            finger = point;
            return true;
        }
    }
    return false;
}

void TouchControl::unbind() {
    // The flag is found through finger, so it must be cleared before finger is reset.
    global.device_used_figers.at(finger) = false;
    finger = noFinger;
    can = false;
    settling = 6;
}

void TouchControl::easeScale(Point target, double share) {
    image_xscale = lerp(image_xscale, target.x, share);
    image_yscale = lerp(image_yscale, target.y, share);
}

} // namespace palmora
