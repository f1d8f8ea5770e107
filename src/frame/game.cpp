#include "frame/game.hpp"

#include "assets/fonts.hpp"
#include "frame/globals.hpp"

namespace palmora {

const GameDescription& gameDescription() {
    static const GameDescription game{
        .kindNames = catalog::kindNames(),
        .roomNames = catalog::roomNames(),
        .fallbackRoom = rmTitle,
        .messageFont = fnt_debug,
        .resetState = [] { global = {}; },
        .applySetup = nullptr,
        .roomCreated = nullptr,
    };
    return game;
}

} // namespace palmora
