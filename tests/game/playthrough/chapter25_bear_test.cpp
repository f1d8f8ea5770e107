#include "frame/effector.hpp"
#include "game/game_test.hpp"
#include "game/playthrough/mishaps.hpp"
#include "game/story/bear_den.hpp"
#include "player/player.hpp"
#include "playtest/autoplay/autoplayer.hpp"
#include "playtest/monkey.hpp"

// The bear's den of the son's trip, fought by the automatic player from the son's arrival to the way on to the gate.
// The gate is another floor's; until it is laid out, the walk out of the den is where these end.

namespace palmora {
namespace {

using playtest::Autoplayer;
using playtest::Stage;
using playthrough::whereabouts;

constexpr int framesForTheDen = 3000;

/// He has stepped into the lower passage's zone, and is being carried on to the gate walking west.
bool isOnHisWayToTheGate() {
    const objPlayer* son = livingPlayer();
    const objNextroom* zone = first<objNextroom>();
    return inRoom(rmBearBoss) && isLeavingRoom() && son && zone && zone->destination() == rmLSDGate &&
           son->addx == -1 && son->movex == 512 && son->movey == 384;
}

struct BearDen : testing::TestWithParam<unsigned> {
    Stage game{{.seed = GetParam()}};
    Autoplayer player{game};

    void arrive() { ASSERT_NO_FATAL_FAILURE(arriveInTheDen(game)); }
};

TEST_P(BearDen, TheBearIsKilledAndTheSonGoesOnToTheGate) {
    arrive();
    EXPECT_TRUE(player.playUntil(isOnHisWayToTheGate, framesForTheDen)) << whereabouts();
    EXPECT_EQ(player.deaths, 0);
}

TEST_P(BearDen, CanBeFinishedAfterBeingEaten) {
    arrive();
    // He walks in, and then stands and lets it come.
    game.hold(Key::D);
    ASSERT_TRUE(game.stepUntil([] { return !livingPlayer()->active; }, 200)) << whereabouts();
    game.release(Key::D);
    ASSERT_TRUE(game.stepUntil([] { return livingPlayer() == nullptr; }, framesForTheDen)) << whereabouts();
    EXPECT_TRUE(exists<objPlayerDieBear>());
    ASSERT_TRUE(player.playUntil([] { return livingPlayer() != nullptr; }, 600)) << whereabouts();
    EXPECT_EQ(currentRoom(), rmBearBoss);
    EXPECT_TRUE(exists(kindOf<objBearBoss>));
    EXPECT_TRUE(player.playUntil(isOnHisWayToTheGate, framesForTheDen)) << whereabouts();
}

TEST_P(BearDen, CanBeFinishedAfterDyingRewindingAndPausing) {
    arrive();
    game.step(30);
    playthrough::dieAndRestart(player);
    playthrough::rewindFromThePause(game);
    const int pauses = playthrough::pauseEveryFewFrames(game, player, isOnHisWayToTheGate, 97, 40);
    EXPECT_TRUE(isOnHisWayToTheGate()) << whereabouts();
    EXPECT_GT(pauses, 2);
}

INSTANTIATE_TEST_SUITE_P(Seeds, BearDen, testing::Values(251U, 252U, 253U));

/// Random input in the den, started again whenever it has found its way out.
TEST(BearDenMonkey, SurvivesAMonkey) {
    constexpr int framesOfMonkey = 3000;
    constexpr int turn = 500;
    constexpr int anyFinishedChapter = 1;
    Stage game({.seed = 254});
    arriveInTheDen(game);
    for (int played = 0; played < framesOfMonkey; played += turn) {
        playtest::monkey(game, turn, played / turn);
        if (!inRoom(rmBearBoss)) {
            game.chapter(anyFinishedChapter, false); // Out of the menus, wherever the keys took him.
            arriveInTheDen(game);
        }
    }
    EXPECT_FALSE(game.logged("no such kind"));
}

} // namespace
} // namespace palmora
