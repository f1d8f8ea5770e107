#pragma once

#include "frame/globals.hpp"
#include "playtest/stage.hpp"
#include "printing.hpp"

namespace palmora {

/// A freshly started game with a save area of its own.
struct GameTest : testing::Test {
    playtest::Stage game;
};

/// The same, standing in an empty 640 x 480 floor.
struct ArenaTest : GameTest {
    ArenaTest() { game.arena(); }
};

} // namespace palmora
