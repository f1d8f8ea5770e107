#include "game/game_test.hpp"
#include "game/playthrough/fixture.hpp"
#include "game/playthrough/trip_arrivals.hpp"
#include "playtest/autoplay/autoplayer.hpp"

// The bear's den of the son's trip, from the son's arrival to the way on to the gate. The rest of its playthroughs are
// the table of chapters' row "BearDen".

namespace palmora {
namespace {

using playtest::Stage;
using playthrough::whereabouts;

constexpr int framesForTheDen = 3000;

struct BearDen : testing::TestWithParam<unsigned> {
    playthrough::Playthrough run{playthrough::chapterNamed("BearDen"), GetParam()};
    Stage& game = run.game;
};

TEST_P(BearDen, CanBeFinishedAfterBeingEaten) {
    ASSERT_NO_FATAL_FAILURE(run.begin(false));
    // He walks in, and then stands and lets it come.
    game.hold(Key::D);
    ASSERT_TRUE(game.stepUntil([] { return !livingPlayer()->active; }, 200)) << whereabouts();
    game.release(Key::D);
    ASSERT_TRUE(game.stepUntil([] { return livingPlayer() == nullptr; }, framesForTheDen)) << whereabouts();
    EXPECT_TRUE(exists<objPlayerDieBear>());
    ASSERT_TRUE(run.player.playUntil([] { return livingPlayer() != nullptr; }, 600)) << whereabouts();
    EXPECT_EQ(currentRoom(), rmBearBoss);
    EXPECT_TRUE(exists(kindOf<objBearBoss>));
    EXPECT_TRUE(run.player.playUntil(playthrough::isOnHisWayToTheGate, framesForTheDen)) << whereabouts();
}

INSTANTIATE_TEST_SUITE_P(Seeds, BearDen, testing::Values(251U, 252U, 253U), testing::PrintToStringParamName());

} // namespace
} // namespace palmora
