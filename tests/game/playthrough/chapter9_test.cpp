#include "assets/figures.hpp"
#include "frame/effector.hpp"
#include "game/game_test.hpp"
#include "player/death.hpp"
#include "playtest/autoplay/autoplayer.hpp"
#include "playtest/monkey.hpp"

// The ambush, played by the automatic player over the screens of the island's jungle that stand so far: the landing
// trail, the hamlet and the supply dump, and out over the dump's east edge.

namespace palmora {
namespace {

using playtest::Autoplayer;
using playtest::Stage;

constexpr int framesForAScreen = 8'000;

std::string whereabouts() {
    return "in " + std::string(nameOf(currentRoom())) + " at " + toJson(playerPosition()).dump() + " with " +
           std::to_string(count(kindOf<objEnemy>)) + " enemies";
}

struct Ambush : testing::TestWithParam<unsigned> {
    Stage game{{.seed = GetParam()}};
    Autoplayer player{game};

    /// Ashore with the machine gun, as the camp's table hands it out; the screen beyond the hamlet is a bare one.
    void land() {
        defineRoom(rmJunglePlace2, {.width = 640, .height = 480});
        global.loadout = sprZazedWalkMachinegun;
        game.enter(rmJungle1);
    }

    void crossToTheHamlet() { ASSERT_TRUE(player.playUntil(rmJunglePlace1, framesForAScreen)) << whereabouts(); }

    void leaveTheHamlet() {
        ASSERT_TRUE(player.playUntil(rmJungle2, framesForAScreen)) << whereabouts();
        ASSERT_TRUE(player.playUntil(rmJunglePlace2, framesForAScreen)) << whereabouts();
        EXPECT_FALSE(game.logged("no layout"));
    }
};

TEST_P(Ambush, TheTrailTheHamletAndTheDumpAreFoughtThroughByInput) {
    land();
    crossToTheHamlet();
    leaveTheHamlet();
}

TEST_P(Ambush, TheHamletCanStillBeClearedAfterDyingInIt) {
    land();
    crossToTheHamlet();
    player.playUntil([] { return count(kindOf<objEnemy>) < 6; }, framesForAScreen);
    ASSERT_TRUE(livingPlayer());
    scrPlayerDieShot(*livingPlayer(), 0, 1);
    ASSERT_TRUE(player.playUntil([] { return livingPlayer() != nullptr; }, 600));
    EXPECT_EQ(currentRoom(), rmJunglePlace1);
    leaveTheHamlet();
}

TEST_P(Ambush, SurvivesAMonkeyOnEachScreen) {
    constexpr int framesOfMonkey = 2000;
    constexpr int turn = 500;
    land();
    for (const Room screen : {rmJungle1, rmJunglePlace1, rmJungle2}) {
        SCOPED_TRACE(nameOf(screen));
        ASSERT_TRUE(player.playUntil(screen, framesForAScreen)) << whereabouts();
        for (int played = 0; played < framesOfMonkey; played += turn) {
            playtest::monkey(game, turn, played / turn);
            if (!inRoom(screen) && !inRoom(rmJunglePlace1, rmJungle2, rmJunglePlace2))
                player.playUntil(screen, 4 * turn);
        }
        if (inRoom(rmJungle1, rmJunglePlace1)) {
            EXPECT_TRUE(player.playUntil(screen == rmJungle1 ? rmJunglePlace1 : rmJungle2, framesForAScreen))
                << whereabouts();
        }
    }
    EXPECT_FALSE(game.logged("no such kind"));
}

INSTANTIATE_TEST_SUITE_P(Seeds, Ambush, testing::Values(91U, 92U, 93U, 94U));

} // namespace
} // namespace palmora
