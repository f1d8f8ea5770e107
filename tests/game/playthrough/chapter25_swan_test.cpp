#include "game/game_test.hpp"
#include "game/playthrough/fixture.hpp"
#include "game/playthrough/trip.hpp"
#include "player/death.hpp"

// The swan's ballroom at the top of the son's trip, fought by the automatic player from his arrival on the stairs to
// the way up to the roof. The rest of its playthroughs are the table of chapters' row "SwansHall".

namespace palmora {
namespace {

using playtest::Autoplayer;
using playtest::Stage;
using playthrough::isOnHisWayToTheRoof;
using playthrough::whereabouts;

constexpr int framesForTheSwan = 6000;

struct SwansHall : testing::TestWithParam<unsigned> {
    playthrough::Playthrough run{playthrough::chapterNamed("SwansHall"), GetParam()};
    Stage& game = run.game;
    Autoplayer& player = run.player;

    void arrive() { ASSERT_NO_FATAL_FAILURE(run.begin(false)); }
};

TEST_P(SwansHall, CanBeFinishedAfterBeingSawnInTwo) {
    arrive();
    // He walks up to just below the gun head's line, inside the saw's reach, and lets the chainsaw head come to him.
    constexpr double withinTheSawsReach = 400;
    game.hold(Key::W);
    ASSERT_TRUE(game.stepUntil([] { return livingPlayer() && livingPlayer()->y < withinTheSawsReach; }, 900))
        << whereabouts();
    game.release(Key::W);
    ASSERT_TRUE(game.stepUntil([] { return livingPlayer() == nullptr; }, 2000)) << whereabouts();
    const objPlayerDead* body = first<objPlayerDead>();
    ASSERT_TRUE(body);
    EXPECT_EQ(body->sprite_index, sprSonDeadChainsaw);
    ASSERT_TRUE(player.playUntil([] { return livingPlayer() != nullptr; }, 600)) << whereabouts();
    EXPECT_EQ(currentRoom(), rmSwanBoss);
    EXPECT_TRUE(player.playUntil(isOnHisWayToTheRoof, framesForTheSwan)) << whereabouts();
}

INSTANTIATE_TEST_SUITE_P(Seeds, SwansHall, testing::Values(261U, 262U, 263U), testing::PrintToStringParamName());

} // namespace
} // namespace palmora
