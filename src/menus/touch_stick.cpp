/*
 * Turns a finger on a thumbstick into an offset of at most 16 from its centre, and that into
 * movement flags and key events or into an aiming vector. overlayBegin claims or follows the
 * finger and draws the stick; overlay then measures the offset afresh and publishes it as axes.
 * Flags and axes live in the shared globals, where scrStickPress reads the flags to send the keys.
 */
#include "assets/menus.hpp"
#include "frame/globals.hpp"
#include "frame/input_relay.hpp"
#include "menus/touch_control.hpp"

namespace palmora {
namespace {

constexpr double fullThrow = 16;
constexpr double deadZone = 6;

struct Direction {
    bool Globals::*flag;
    Key key;
};

constexpr Direction directions[] = {
    {&Globals::mobile_touch_up, Key::W},
    {&Globals::mobile_touch_down, Key::S},
    {&Globals::mobile_touch_left, Key::A},
    {&Globals::mobile_touch_right, Key::D},
};

bool isMenuOpen() {
    return inRoom(rmOptions, rmTitle, rmLevelSelect, rmPause) ||
           exists<objMaskMenu, objSonStyleMenu, objCobraMaskMenu, objZazedWeaponMenu>();
}

/// In a menu, one key press for each push of the stick; in play, the keys held.
void scrStickPress() {
    const bool inMenu = isMenuOpen();
    bool pushed = false;
    for (const Direction& direction : directions) {
        if (!(global.*direction.flag))
            continue;
        pushed = true;
        // One latch serves all four directions, so in a menu a push up and to the right sends W
        // alone, the first in the table. It opens again once no direction is set.
        if (!inMenu) {
            sendKeyHeld(direction.key);
        } else if (!global.stickpresssent) {
            global.stickpresssent = true;
            sendKeyPress(direction.key);
        }
    }
    if (!pushed)
        global.stickpresssent = false;
}

void setDirections(Point offset) {
    // The comparison is strict: (7, -7) sets right and up, while (6, 0) sets nothing.
    global.mobile_touch_right = offset.x > deadZone;
    global.mobile_touch_left = offset.x < -deadZone;
    global.mobile_touch_down = offset.y > deadZone;
    global.mobile_touch_up = offset.y < -deadZone;
}

/// A new push takes effect at once; a change of direction is smoothed.
void followAxis(double& axis, double target) {
    axis = axis == 0 ? target : lerp(axis, target, 0.2);
}

} // namespace

/// A thumbstick: the left one walks and steps through menus, the right one aims.
struct obj_mobile_stick : Kind<obj_mobile_stick, TouchControl> {
    static constexpr Traits traits{.sprite = spr_stick, .persistent = true};

    Point knob; ///< From the stick's centre.
    FIELDS(knob)

    void create() override {
        Base::create();
        alarm[0] = 1;
    }

    void timer(int) override {
        resetTouchesForNewRoom();
        global.mobile_touch_rightthumb_x = global.mobile_touch_rightthumb_y = 0;
        finger = noFinger;
        can = false;
    }

    void overlayBegin() override {
        if (finger != noFinger)
            followFinger();
        else if (!global.after_game_load && bindNewTouch([this](Point point) { return covers(point); }))
            scrStickPress();
        animate();
        drawStick();
    }

    void overlay() override {
        if (can)
            knob = deflection();
        const Point axes = can ? knob * (1 / fullThrow) : Point{};
        if (right)
            aim(axes);
        else
            walk(axes);
    }

private:
    // The area is a square measured with the scale at rest, so the squashing of the picture does
    // not change it. At a scale of 2 it reaches just short of 32 each way.
    bool covers(Point point) const { return max(abs(point.x - x), abs(point.y - y)) < fullThrow * first_xscale; }

    Point deflection() const {
        if (global.after_game_load)
            return {};
        const Point offset = touch(finger).position - position();
        // Dividing by at least 16 leaves short pushes as they are and shortens long ones: (30, 40)
        // is 50 long, is multiplied by 0.32 and becomes (9.6, 12.8).
        return offset * (fullThrow / max(distance({}, offset), fullThrow));
    }

    void followFinger() {
        const Touch& held = touch(finger);
        if (held.down && !can && covers(held.position) && !global.after_game_load) {
            can = true;
            knob = deflection();
            if (!right)
                setDirections(knob);
        }
        if (!held.down) {
            if (right)
                global.checkautoagain = true;
            else
                setDirections({});
            global.after_game_load = false;
            unbind();
        }
        // After the left stick is let go the flags are already clear, so this sends no key and
        // opens the menu latch again.
        scrStickPress();
    }

    void walk(Point axes) const {
        global.mobile_touch_leftthumb_x = axes.x;
        global.mobile_touch_leftthumb_y = axes.y;
        if (!can)
            return;
        setDirections(knob);
        scrStickPress();
    }

    void aim(Point axes) const {
        // Zeroed first, since followAxis alone would only ease towards rest, and the next push
        // would then be smoothed instead of taking effect at once.
        if (!can)
            global.mobile_touch_rightthumb_x = global.mobile_touch_rightthumb_y = 0;
        followAxis(global.mobile_touch_rightthumb_x, axes.x);
        followAxis(global.mobile_touch_rightthumb_y, axes.y);
    }

    /// The knob squashes along the push, and springs back when let go.
    void animate() {
        if (finger == noFinger) {
            knob = max(abs(knob.x), abs(knob.y)) < 0.5 ? Point{} : knob * 0.7;
            if (hasSettled())
                easeScale(restScale(), 0.5);
            return;
        }
        easeScale(restScale() * pressedShare, 0.1);
        const auto squashed = [this](double scale, double push) {
            // At a rest scale of 1, a push of 8 aims for 0.6 and a full push of 16 for 0.1. Within
            // the dead zone the axis keeps the scale it has just been eased to.
            return can && abs(push) > deadZone ? 1.1 * first_xscale - abs(push) / fullThrow : scale;
        };
        easeScale({squashed(image_xscale, knob.x), squashed(image_yscale, knob.y)}, 0.5);
    }

    void drawStick() const {
        constexpr int ringLines = 14;
        const WindowCoordinates space(touchSpace);
        for (int line = 0; line < ringLines; ++line)
            drawCircleOutline({x - 1, y - 1}, (29 - line / 10.0) * first_xscale / 2, colours::white, image_alpha);
        drawSprite(sprite_index, 0, position() + knob, look());
    }
};

REGISTER_KINDS(obj_mobile_stick);

} // namespace palmora
