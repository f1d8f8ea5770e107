#include "assets/figures.hpp"
#include "game/game_test.hpp"
#include "game/playthrough/fixture.hpp"
#include "game/story/zebra_hall.hpp"
#include "player/death.hpp"
#include "player/player.hpp"
#include "story/chapter25/zebra.hpp"

// The hall of panes on the son's trip, fought by the automatic player from his landing to the white flash that carries
// him on. The rest of its playthroughs are the table of chapters' row "ZebraHall".

namespace palmora {
namespace {

using playtest::Autoplayer;
using playtest::Stage;
using playthrough::whereabouts;

constexpr int framesForTheHall = 3000;

struct ZebraFight : testing::TestWithParam<unsigned> {
    playthrough::Playthrough run{playthrough::chapterNamed("ZebraHall"), GetParam()};
    Stage& game = run.game;
    Autoplayer& player = run.player;

    void arrive() { ASSERT_NO_FATAL_FAILURE(run.begin(false)); }
};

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

INSTANTIATE_TEST_SUITE_P(Seeds, ZebraFight, testing::Values(261U, 262U, 263U), testing::PrintToStringParamName());

} // namespace
} // namespace palmora
