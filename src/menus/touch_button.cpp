/*
 * Turns touches on the on-screen buttons into flags in global and into key presses. Each button
 * finds its role by button_name; without a finger it waits for a new touch, and with one it
 * follows that finger until it lifts. Hold buttons keep their flag up while pressed, whereas the
 * two toggles flip theirs and keep it after release.
 */
#include "assets/menus.hpp"
#include "frame/globals.hpp"
#include "menus/touch_control.hpp"

namespace palmora {
namespace {

struct Role {
    std::string_view name;
    bool Globals::*flag;
    bool isToggle;
};

constexpr Role roles[] = {
    {"shot", &Globals::mobile_touch_shot, false},      {"grab", &Globals::mobile_touch_grab, false},
    {"throw", &Globals::mobile_touch_throw, false},    {"pause", &Globals::mobile_touch_pause, false},
    {"autoaim", &Globals::mobile_touch_autoaim, true}, {"aimfar", &Globals::mobile_touch_aimfar, true},
};

/// The keys follow the flags, not the button pressed, so a button that is still held sends its key again.
void sendKeysOfHeldButtons() {
    if (global.mobile_touch_shot)
        sendKeyPress(Key::Z);
    if (global.mobile_touch_throw)
        sendKeyPress(Key::X);
    if (global.mobile_touch_grab)
        sendKeyPress(Key::Space);
    if (global.mobile_touch_pause)
        sendKeyPress(exists<objPlayerDead>() ? Key::R : Key::Escape);
}

} // namespace

/// An on-screen button: fire, throw, grab or pause, or the switch for auto-aim or far aim.
struct obj_mobile_buttons : Kind<obj_mobile_buttons, TouchControl> {
    static constexpr Traits traits{.sprite = mobile_shot, .persistent = true};
    static constexpr double radiusAtScaleOne = 7.5;

    void overlayBegin() override {
        const Role* role = findRow(roles, &Role::name, button_name);
        // A button with an unknown name stays idle.
        if (!role)
            return;
        if (finger == noFinger)
            awaitFinger(*role);
        else
            followFinger(*role);
        image_index = global.*role->flag;
    }

    void overlay() override {
        const Point pressed = restScale() * pressedShare;
        if (can)
            easeScale(pressed, 0.1);
        else if (hasSettled())
            easeScale(pressed + Point{0.13, 0.13}, 1);
        const WindowCoordinates space(touchSpace);
        drawSelf();
    }

private:
    // Hold buttons are circles sized by first_xscale and not by the scale that overlay() eases, so
    // a press does not change their reach: at 4 the radius is 30. Toggles use the rectangle of
    // their picture as it is drawn.
    bool covers(const Role& role, Point point) const {
        if (!role.isToggle)
            return distance(point, position()) <= radiusAtScaleOne * first_xscale;
        const SpriteInfo& picture = spriteInfo(sprite_index);
        return Box{0, 0, picture.width * image_xscale, picture.height * image_yscale}
            .movedBy(position() - picture.origin)
            .contains(point);
    }

    void awaitFinger(const Role& role) {
        if (bindNewTouch([&](Point point) { return covers(role, point); }))
            press(role);
        else if (!role.isToggle && role.name != "pause")
            global.*role.flag = false;
    }

    // Sliding off the button does not release it; only lifting the finger does. Until then the
    // flag is raised again in each frame that the finger is on the button and can holds.
    void followFinger(const Role& role) {
        const Touch& held = touch(finger);
        if (covers(role, held.position)) {
            if (held.down && can && !role.isToggle)
                global.*role.flag = true;
            if (held.pressed)
                press(role);
        }
        if (held.down)
            return;
        if (!role.isToggle)
            global.*role.flag = false;
        // Frees the button for the next touch, and so must come last, after the held touch has
        // been read.
        unbind();
    }

    void press(const Role& role) {
        // Always true for a hold button, the opposite of the old value for a toggle. It must be
        // set before the keys are sent, because those are read from the flags.
        global.*role.flag = !role.isToggle || !(global.*role.flag);
        sendKeysOfHeldButtons();
        can = true;
    }
};

REGISTER_KINDS(obj_mobile_buttons);

} // namespace palmora
