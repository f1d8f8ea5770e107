/*
 * Decides whether mouse or touch aims, keeps the touch lock-on, and passes held touch buttons on
 * as keys. The functions share the touch fields of global, and the three resets build on one
 * another, each letting go of more.
 */
#include "frame/input_relay.hpp"

#include "assets/sounds.hpp"
#include "frame/globals.hpp"

namespace palmora {

void chooseAimingDevice() {
    if (anyTouchPressed()) {
        global.xbox = true;
    } else if (global.xbox && mouseMoved()) {
        global.xbox = false;
        releaseAllTouches(); // Hidden controls could never let go by themselves.
    }
}

void runTouchAutoAim() {
    if (!global.xbox)
        return;
    // Auto-aim is switched off with the player gone, so the test below also drops the lock.
    if (!exists<objPlayer>())
        global.mobile_touch_autoaim = false;
    if (!global.mobile_touch_autoaim) {
        global.enemy = {};
        return;
    }
    const Instance* target = nearest(kindOf<objEnemy>, global.aim());
    if (!target)
        return;
    if (!global.enemy) {
        global.enemy = target;
        global.checkautoagain = false;
        playAudio(sndLock, {.gain = global.sfx_vol, .priority = 0});
    } else if (global.checkautoagain || !global.enemy.refersTo(*target)) {
        // A change of target takes two calls: this one lets go, and the next finds no lock, takes
        // the nearest enemy and plays the sound again.
        global.enemy = {};
    }
}

void relayHeldButtons() {
    if (inRoom(rmTitle, rmLevelSelect, rmPause))
        return;
    if (global.mobile_touch_shot)
        sendKeyHeld(Key::Z);
    if (global.mobile_touch_throw)
        sendKeyHeld(Key::X);
}

// The shot, throw and grab buttons are left as they are, so a button held through the door stays
// held.
void resetTouchesForNewRoom() {
    global.device_used_figers = {};
    global.mobile_touch_autoaim = global.mobile_touch_aimfar = false;
    global.mobile_touch_left = global.mobile_touch_right = global.mobile_touch_up = global.mobile_touch_down = false;
}

void reset_buttons() {
    resetTouchesForNewRoom();
    global.mobile_touch_shot = false;
    global.mobile_touch_rightthumb_x = global.mobile_touch_rightthumb_y = 0;
}

void releaseAllTouches() {
    reset_buttons();
    global.mobile_touch_pause = global.mobile_touch_grab = global.mobile_touch_throw = false;
    global.mobile_touch_leftthumb_x = global.mobile_touch_leftthumb_y = 0;
}

} // namespace palmora
