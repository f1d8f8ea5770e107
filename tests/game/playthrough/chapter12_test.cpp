#include "enemies/corpse.hpp"
#include "frame/effector.hpp"
#include "game/game_test.hpp"
#include "game/playthrough/mishaps.hpp"
#include "playtest/autoplay/autoplayer.hpp"
#include "playtest/monkey.hpp"
#include "story/chapter12/break_in.hpp"

// The death wish, played by the automatic player from the chapter select: the break-in at the foot of the tower, by
// input alone, up to the lift that leaves it; and the upper floors, from the third up to the roof and on through the
// morning after to the act card.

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

constexpr int framesToTheCard = 40'000;

/// The floors on which somebody is waiting for the fans, in the order they climb them.
constexpr Room fightsInTheTower[] = {rmFansLevel5Floor3, rmFansLevel5Floor4, rmFansLevel5Floor5};

/// From the third floor, where the zebra comes up, to the card of the fourth act.
struct Climb {
    Stage game;
    Autoplayer player{game};

    explicit Climb(unsigned seed) : game({.seed = seed}) {}

    void start() { game.enter(rmFansLevel5Floor3); }

    void finish() {
        EXPECT_TRUE(player.playUntil(rmPart, framesToTheCard)) << whereabouts();
        EXPECT_EQ(global.nextlevel, rmSubway1);
        playthrough::expectNothingMissing(game);
    }

    void onEveryFloor(const std::function<void()>& mishap) {
        const std::vector<Room> done = playthrough::onEveryFloor(
            player, [] { return inRoom(rmPart); }, framesToTheCard, mishap);
        EXPECT_EQ(done, std::vector<Room>(std::begin(fightsInTheTower), std::end(fightsInTheTower)));
        finish();
    }
};

struct UpperFloors : testing::TestWithParam<int>, Climb {
    UpperFloors() : Climb(1200U + GetParam()) {}
};

TEST_P(UpperFloors, TheFansClimbToTheRoofAndTheDetectiveDrivesAwayInTheMorning) {
    start();
    ASSERT_TRUE(player.playUntil(rmFansLevel5Outro, framesToTheCard)) << whereabouts();
    ASSERT_TRUE(player.playUntil([] { return exists<objDeadBody>(); }, framesForTheFloor)) << whereabouts();
    EXPECT_FALSE(exists(kindOf<objTigerGiveUp>));
    ASSERT_TRUE(player.playUntil(rmFansLevel5Outro2, framesForTheFloor)) << whereabouts();
    EXPECT_TRUE(global.done) << "the trooper has had his say";
    finish();
}

INSTANTIATE_TEST_SUITE_P(Seeds, UpperFloors, testing::Range(0, 2));

struct UpperFloorMishaps : testing::Test, Climb {
    UpperFloorMishaps() : Climb(1212U) {}
};

TEST_F(UpperFloorMishaps, CanBeFinishedAfterDyingOnEveryFloor) {
    start();
    onEveryFloor([&] { playthrough::dieAndRestart(player); });
}

TEST_F(UpperFloorMishaps, CanBeFinishedAfterRewindingOnEveryFloor) {
    start();
    onEveryFloor([&] { playthrough::rewindFromThePause(game); });
}

TEST_F(UpperFloorMishaps, SurvivesAMonkey) {
    // Left alone it would soon be at the title, so the automatic player carries it on between its turns.
    start();
    playthrough::monkeyAlong(
        game, player, [] { return inRoom(rmPart); }, [&](int) { start(); });
}

TEST_F(UpperFloorMishaps, SurvivesAPauseEveryFewSeconds) {
    constexpr int framesBetweenPauses = 173;
    start();
    const int pauses = playthrough::pauseEveryFewFrames(
        game, player, [] { return inRoom(rmPart); }, framesBetweenPauses, framesToTheCard / framesBetweenPauses);
    EXPECT_TRUE(inRoom(rmPart)) << whereabouts();
    EXPECT_GT(pauses, 10);
}

} // namespace
} // namespace palmora
