/*
 * Fills in, on the first call, the one description through which the runtime knows this game, and
 * returns that same object from then on.
 */
#include "frame/game.hpp"

#include "assets/fonts.hpp"
#include "editor/custom_level.hpp"
#include "frame/globals.hpp"
#include "frame/settings.hpp"
#include "frame/startup.hpp"
#include "menus/level_browser.hpp"
#include "rooms/setup.hpp"
#include "rooms/start_settings.hpp"

namespace palmora {

const GameDescription& gameDescription() {
    // resetState puts a default-built Globals in place of the whole shared state, including the
    // fields that visitFields leaves out.
    static const GameDescription game{
        .kindNames = catalog::kindNames(),
        .roomNames = catalog::roomNames(),
        .fallbackRoom = rmTitle,
        .messageFont = fnt_debug,
        .resetState = [] { global = {}; },
        .applySetup = applySetup,
        .roomCreated = applyStartSettings,
        .roomAsked = roomWithinCustomLevel,
        .fallingBack = abandonStory,
        .leaving =
            [] {
                saveSettings();
                stopImports();
            },
    };
    return game;
}

} // namespace palmora
