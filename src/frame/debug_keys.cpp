/*
 * Polls the function keys to act directly on the running game, and draws a panel that reads the
 * kill counts afresh from the globals and the level controller.
 */
#include "frame/debug_keys.hpp"

#include "assets/fonts.hpp"
#include "frame/checkpoint.hpp"
#include "frame/effector.hpp"

#include <fmt/format.h>

namespace palmora {

void answerDebugKeys() {
    if (wasPressed(Key::F4))
        for (const Instance& enemy : all(kindOf<objEnemy>))
            spawn(kindOf<objBullet>, enemy.position());
    // Held, not pressed: the rebuild is asked for again in each call while F5 stays down.
    if (isHeld(Key::F5)) {
        // The room gives up its persistence so that entering it again builds it anew, while the
        // player gains his so that he outlives the change.
        setRoomPersistent(false);
        for (Instance& player : all(kindOf<objPlayer>))
            player.persistent = true;
        gotoRoom(currentRoom());
    }
    if (wasPressed(Key::F3))
        custom_game_load(levelSlot);
    if (wasPressed(Key::F2))
        restartGame();
    if (wasPressed(Key::F1))
        custom_game_save(levelSlot);
}

/// The kill counters, shown with F12 in a room that holds one of these.
struct obj_debugDisplay : Kind<obj_debugDisplay> {
    static constexpr Traits traits{.depth = 999};

    bool enable = false;
    FIELDS(enable)

    void step() override { enable ^= wasPressed(Key::F12); }

    void overlay() override {
        if (!enable)
            return;
        drawRoundedRectangle({10, 10, 260, 110}, 8, colours::black, 0.7);
        drawText("Kill counters", {15, 15}, {fnt_debug});
        // Without a controller, as in menus, the panel shows its title alone.
        if (const objEffector* controller = effector()) {
            drawText(fmt::format("global.killamount: {}", global.killamount), {15, 35}, {fnt_debug});
            drawText(fmt::format("objEffector.roomkills: {}", controller->roomkills), {15, 55}, {fnt_debug});
            drawText(fmt::format("objEffector.killamount: {:g}", controller->killamount), {15, 75}, {fnt_debug});
        }
    }
};

REGISTER_KINDS(obj_debugDisplay);

} // namespace palmora
