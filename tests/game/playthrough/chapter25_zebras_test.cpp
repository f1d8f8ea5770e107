#include "assets/figures.hpp"
#include "frame/effector.hpp"
#include "game/game_test.hpp"
#include "game/playthrough/mishaps.hpp"
#include "game/story/zebra_hall.hpp"
#include "player/death.hpp"
#include "player/player.hpp"
#include "playtest/autoplay/autoplayer.hpp"
#include "playtest/monkey.hpp"
#include "story/chapter25/zebra.hpp"

// The hall of panes on the son's trip, fought by the automatic player from his landing to the white flash that carries
// him on. The room after it is another floor's; until it is laid out, being carried on is where these end.

namespace palmora {
namespace {

using playtest::Autoplayer;
using playtest::Stage;
using playthrough::whereabouts;

constexpr int framesForTheHall = 3000;

struct ZebraFight : testing::TestWithParam<unsigned> {
    Stage game{{.seed = GetParam()}};
    Autoplayer player{game};

    void arrive() { ASSERT_NO_FATAL_FAILURE(arriveInTheHall(game)); }
};

TEST_P(ZebraFight, AZebraIsShotAndTheSonIsCarriedOn) {
    arrive();
    EXPECT_TRUE(player.playUntil(isCarriedOnFromTheHall, framesForTheHall)) << whereabouts();
    EXPECT_EQ(player.deaths, 0);
    EXPECT_FALSE(first<objZebraLauncher>()->on);
}

TEST_P(ZebraFight, CanBeFinishedAfterBeingRunDown) {
    arrive();
    // He walks up into the row of the northern panes and stands there until a zebra comes through one.
    constexpr double northernRow = 96;
    game.hold(Key::W);
    ASSERT_TRUE(game.stepUntil([&] { return livingPlayer()->y <= northernRow + 2; }, 100));
    game.release(Key::W);
    ASSERT_TRUE(game.stepUntil([] { return livingPlayer() == nullptr; }, framesForTheHall)) << whereabouts();
    EXPECT_EQ(first<objPlayerDead>()->sprite_index, sprSonDeadZebra);
    ASSERT_TRUE(player.playUntil([] { return livingPlayer() != nullptr; }, 600)) << whereabouts();
    EXPECT_EQ(currentRoom(), rmZebraBoss);
    EXPECT_EQ(livingPlayer()->ammo, 6) << "with his gun full again";
    EXPECT_TRUE(first<objZebraLauncher>()->on);
    EXPECT_TRUE(player.playUntil(isCarriedOnFromTheHall, framesForTheHall)) << whereabouts();
}

TEST_P(ZebraFight, CanBeFinishedAfterEmptyingTheGun) {
    arrive();
    // Six rounds into the ceiling before anything comes; then the last zebra comes for him, and R starts the hall over.
    game.pointAt(livingPlayer()->position() + Point{0, -60});
    ASSERT_TRUE(game.stepUntil(
        [&] {
            game.press(Key::MouseLeft);
            return objZebraLauncher::isFiddling();
        },
        400));
    ASSERT_TRUE(game.stepUntil([] { return livingPlayer() == nullptr; }, framesForTheHall)) << whereabouts();
    EXPECT_TRUE(player.playUntil(isCarriedOnFromTheHall, framesForTheHall)) << whereabouts();
    EXPECT_GE(player.deaths, 1);
}

TEST_P(ZebraFight, CanBeFinishedAfterDyingRewindingAndPausing) {
    arrive();
    game.step(30);
    playthrough::dieAndRestart(player);
    playthrough::rewindFromThePause(game);
    const int pauses = playthrough::pauseEveryFewFrames(game, player, isCarriedOnFromTheHall, 97, 40);
    EXPECT_TRUE(isCarriedOnFromTheHall()) << whereabouts();
    EXPECT_GT(pauses, 2);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ZebraFight, testing::Values(261U, 262U, 263U));

/// Random input in the hall, started again whenever it has found its way out.
TEST(ZebraFightMonkey, SurvivesAMonkey) {
    constexpr int framesOfMonkey = 3000;
    constexpr int turn = 500;
    constexpr int anyFinishedChapter = 1;
    Stage game({.seed = 264});
    arriveInTheHall(game);
    for (int played = 0; played < framesOfMonkey; played += turn) {
        playtest::monkey(game, turn, played / turn);
        if (!inRoom(rmZebraBoss)) {
            game.chapter(anyFinishedChapter, false); // Out of the menus, wherever the keys took him.
            arriveInTheHall(game);
        }
    }
    EXPECT_FALSE(game.logged("no such kind is written: objZebra"));
}

} // namespace
} // namespace palmora
