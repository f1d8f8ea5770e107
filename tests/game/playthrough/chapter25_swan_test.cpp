#include "frame/effector.hpp"
#include "game/game_test.hpp"
#include "game/playthrough/mishaps.hpp"
#include "game/story/swan_hall.hpp"
#include "player/death.hpp"
#include "playtest/autoplay/autoplayer.hpp"
#include "playtest/monkey.hpp"
#include "story/chapter25/swan.hpp"

// The swan's ballroom at the top of the son's trip, fought by the automatic player from his arrival on the stairs to
// the way up to the roof. The roof is another floor's; until it is laid out, the climb out of the hall is where these
// end.

namespace palmora {
namespace {

using playtest::Autoplayer;
using playtest::Stage;
using playthrough::whereabouts;

constexpr int framesForTheSwan = 6000;

/// He has stepped onto the stairs' zone, and is being carried up to the roof.
bool isOnHisWayToTheRoof() {
    const objPlayer* son = livingPlayer();
    const objNextroom* zone = first<objNextroom>();
    return inRoom(rmSwanBoss) && isLeavingRoom() && son && zone && zone->destination() == rmLSDRoof &&
           son->addy == -1 && son->movex == 0 && son->movey == 800;
}

bool bothHeadsLieDead() {
    const SwanHead* saw = first<objSwanChainsawHead>();
    const SwanHead* gun = first<objSwanGunHead>();
    return saw && gun && saw->dead && gun->dead;
}

struct SwansHall : testing::TestWithParam<unsigned> {
    Stage game{{.seed = GetParam()}};
    Autoplayer player{game};

    void arrive() { ASSERT_NO_FATAL_FAILURE(arriveInTheSwansHall(game)); }
};

TEST_P(SwansHall, TheSwanIsKilledAndTheSonClimbsOnToTheRoof) {
    arrive();
    EXPECT_TRUE(player.playUntil(isOnHisWayToTheRoof, framesForTheSwan)) << whereabouts();
    EXPECT_FALSE(exists<objSwanBossBody>());
    EXPECT_TRUE(bothHeadsLieDead()) << "the heads are never taken away";
}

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

TEST_P(SwansHall, CanBeFinishedAfterDyingRewindingAndPausing) {
    arrive();
    game.step(30);
    playthrough::dieAndRestart(player);
    playthrough::rewindFromThePause(game);
    const int pauses = playthrough::pauseEveryFewFrames(game, player, isOnHisWayToTheRoof, 131, 60);
    EXPECT_TRUE(isOnHisWayToTheRoof()) << whereabouts();
    EXPECT_GT(pauses, 2);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SwansHall, testing::Values(261U, 262U, 263U));

/// Random input in the hall, started again whenever it has found its way out.
TEST(SwansHallMonkey, SurvivesAMonkey) {
    constexpr int framesOfMonkey = 3000;
    constexpr int turn = 500;
    constexpr int anyFinishedChapter = 1;
    Stage game({.seed = 264});
    arriveInTheSwansHall(game);
    for (int played = 0; played < framesOfMonkey; played += turn) {
        playtest::monkey(game, turn, played / turn);
        if (!inRoom(rmSwanBoss)) {
            game.chapter(anyFinishedChapter, false);
            arriveInTheSwansHall(game);
        }
    }
    EXPECT_FALSE(game.logged("no such kind"));
}

} // namespace
} // namespace palmora
