#include "frame/effector.hpp"
#include "frame/story.hpp"
#include "game/game_test.hpp"
#include "game/playthrough/mishaps.hpp"
#include "playtest/autoplay/autoplayer.hpp"
#include "playtest/monkey.hpp"

// The detective's nightmare, played by the automatic player. From the chapter select without the story it starts on
// the chief's stage; with the story's settings it starts in the front hall and goes up to Mr. Pell. Either way it ends
// when the static takes him back to his apartment.

namespace palmora {
namespace {

using playtest::Autoplayer;
using playtest::Stage;

constexpr int caught = 23;
constexpr int framesForTheCard = 2'000;
constexpr int framesForTheDream = 40'000;

using playthrough::whereabouts;

/// The static has begun and the dream is on its way back to the apartment, or is there.
bool isWakingUp() {
    if (inRoom(rmCopApartment3Floor2Part3))
        return true;
    const objEffector* controller = effector();
    return controller && controller->fade && controller->nextroom == rmCopApartment3Floor2Part3;
}

struct Nightmare : testing::TestWithParam<int> {
    Stage game{{.seed = 230U + GetParam()}};
    Autoplayer player{game};

    void startOnTheStage() {
        game.chapter(caught, false);
        ASSERT_TRUE(player.playUntil(rmNightmarePoliceOffice, framesForTheCard));
    }

    /// The story's settings, from the card that opens the dream: the apartment before it is not part of this run.
    void startInTheFrontHall() {
        scrStartLevel(caught, true);
        game.enter(rmScene);
        ASSERT_TRUE(player.playUntil(rmNightmareFloor1, framesForTheCard));
    }

    void finish() {
        EXPECT_TRUE(player.playUntil(isWakingUp, framesForTheDream)) << whereabouts();
        playthrough::expectNothingMissing(game);
    }

    void onEveryFloor(const std::function<void()>& mishap) {
        const std::vector<Room> floors = playthrough::onEveryFloor(player, isWakingUp, framesForTheDream, mishap);
        EXPECT_EQ(floors, (std::vector<Room>{rmNightmareFloor4, rmNightmareFloor5}));
        EXPECT_TRUE(isWakingUp()) << whereabouts();
    }
};

TEST_P(Nightmare, CanBeFinishedWithoutItsStory) {
    startOnTheStage();
    finish();
}

/// Up the lift to Pell, through the glass onto the set, and the cart to the chief's stage.
TEST_P(Nightmare, CanBeFinishedFromTheFrontHallWithTheStorysSettings) {
    startInTheFrontHall();
    for (const Room room : {rmNightmareFloor2, rmNightmareFloor2MovieSet, rmNightmarePoliceOffice})
        ASSERT_TRUE(player.playUntil(room, framesForTheDream)) << whereabouts();
    finish();
}

INSTANTIATE_TEST_SUITE_P(Seeds, Nightmare, testing::Range(0, 2));

struct NightmareMishaps : Nightmare {
    void SetUp() override { startOnTheStage(); }
};

TEST_P(NightmareMishaps, CanBeFinishedAfterDyingOnEveryFloor) {
    onEveryFloor([&] { playthrough::dieAndRestart(player); });
}

TEST_P(NightmareMishaps, CanBeFinishedAfterRewindingOnEveryFloor) {
    onEveryFloor([&] { playthrough::rewindFromThePause(game); });
}

TEST_P(NightmareMishaps, SurvivesAPauseEveryFewSeconds) {
    constexpr int framesBetweenPauses = 173;
    const int pauses = playthrough::pauseEveryFewFrames(game, player, isWakingUp, framesBetweenPauses,
                                                        framesForTheDream / framesBetweenPauses);
    EXPECT_TRUE(isWakingUp()) << whereabouts();
    EXPECT_GT(pauses, 10);
}

INSTANTIATE_TEST_SUITE_P(Seeds, NightmareMishaps, testing::Range(0, 1));

/// Random input in each room of the dream, carried back by the automatic player between turns.
TEST(NightmareMonkey, SurvivesRandomInputInEachRoom) {
    constexpr int framesOfMonkey = 3000;
    constexpr int turn = 500;
    Stage game({.seed = 239});
    Autoplayer player(game);
    for (const Room room : {rmNightmareFloor1, rmNightmareFloor2, rmNightmareFloor2MovieSet, rmNightmarePoliceOffice,
                            rmNightmareFloor4, rmNightmareFloor5, rmNightmareFloor6}) {
        SCOPED_TRACE(nameOf(room));
        scrStartLevel(caught, true);
        game.enter(rmScene);
        ASSERT_TRUE(player.playUntil(room, framesForTheDream)) << whereabouts();
        for (int played = 0; played < framesOfMonkey; played += turn) {
            playtest::monkey(game, turn, played / turn);
            if (!inRoom(room) && !isWakingUp())
                player.playUntil(room, 4 * turn);
        }
    }
    EXPECT_FALSE(game.logged("no such kind"));
}

} // namespace
} // namespace palmora
