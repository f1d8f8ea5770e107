#include "frame/effector.hpp"
#include "game/game_test.hpp"
#include "game/playthrough/mishaps.hpp"
#include "playtest/autoplay/autoplayer.hpp"
#include "playtest/monkey.hpp"
#include "story/chapter12/break_in.hpp"

// The death wish, played by the automatic player from the chapter select. The tower is built as far as its foot:
// these hold the break-in to being crossed, by input alone, up to the lift that leaves it.

namespace palmora {
namespace {

using playtest::Autoplayer;
using playtest::Stage;

constexpr int deathWish = 12;
constexpr int framesForTheFloor = 12'000;

using playthrough::whereabouts;

bool isRidingUp() {
    const objEffector* controller = effector();
    return inRoom(rmFansLevel5Floor1) && controller && controller->fade && controller->nextroom == rmFansLevel5Floor2;
}

struct DeathWish : testing::TestWithParam<int> {
    Stage game{{.seed = 120U + GetParam()}};
    Autoplayer player{game};

    void start() {
        game.chapter(deathWish, false);
        ASSERT_TRUE(player.playUntil(rmFansLevel5Floor1, framesForTheFloor));
    }
    void finish() { EXPECT_TRUE(player.playUntil(isRidingUp, framesForTheFloor)) << whereabouts(); }
};

TEST_P(DeathWish, TheFansGoInAndTheBearTakesTheLiftUp) {
    start();
    finish();
    const objDeathWishFloor1* scene = first<objDeathWishFloor1>();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->state, objDeathWishFloor1::free);
}

TEST_P(DeathWish, RewindingDuringTheTalkLeavesAFloorThatCanStillBeCrossed) {
    start();
    ASSERT_TRUE(player.playUntil([] { return exists<objConversation>(); }, framesForTheFloor));
    playthrough::rewindFromThePause(game);
    finish();
}

TEST_P(DeathWish, SurvivesAPauseEveryFewSeconds) {
    constexpr int framesBetweenPauses = 173;
    start();
    const int pauses = playthrough::pauseEveryFewFrames(game, player, isRidingUp, framesBetweenPauses,
                                                        framesForTheFloor / framesBetweenPauses);
    EXPECT_TRUE(isRidingUp()) << whereabouts();
    EXPECT_GT(pauses, 3);
}

INSTANTIATE_TEST_SUITE_P(Seeds, DeathWish, testing::Range(0, 2));

} // namespace
} // namespace palmora
