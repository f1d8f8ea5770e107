#include "frame/effector.hpp"
#include "game/game_test.hpp"
#include "game/playthrough/mishaps.hpp"
#include "playtest/autoplay/autoplayer.hpp"
#include "playtest/monkey.hpp"
#include "story/chapter13/subway_ride.hpp"

// The subway, played by the automatic player from the chapter select: the writer's ride on the last train, then the
// platform, the ticket hall and the concourse, and up the stairs to the score screen. The coast beyond it is the next
// chapter's, so the run ends where the score screen hands over to it.

namespace palmora {
namespace {

using playtest::Autoplayer;
using playtest::Stage;

constexpr int subway = 13;
constexpr int framesForTheRide = 12'000;
constexpr int framesForTheFloors = 40'000;

using playthrough::whereabouts;

/// The stairs have been climbed and the score screen is on its way to the coast.
bool isOutOnTheStreet() {
    return inRoom(rmScore) && global.level == rmOceanSide;
}

struct Subway : testing::TestWithParam<int> {
    Stage game{{.seed = 130U + GetParam()}};
    Autoplayer player{game};

    void finish() {
        EXPECT_TRUE(player.playUntil(isOutOnTheStreet, framesForTheFloors)) << whereabouts();
        playthrough::expectNothingMissing(game);
    }

    /// Plays on, and does something once on each floor, soon after arriving.
    void onEveryFloor(const std::function<void()>& mishap) {
        const std::vector<Room> floors =
            playthrough::onEveryFloor(player, isOutOnTheStreet, framesForTheFloors, mishap);
        EXPECT_EQ(floors, (std::vector<Room>{rmSubwayPlatform, rmSubwayUpstairs1, rmSubwayUpstairs2}));
        EXPECT_TRUE(isOutOnTheStreet()) << whereabouts();
    }
};

/// From the act card through the whole ride: the beggar walks the car, has his say and leaves by its far end.
TEST_P(Subway, TheRideRunsFromTheActCardToThePlatform) {
    game.chapter(subway, true);
    ASSERT_TRUE(player.playUntil(rmPart, framesForTheRide));
    EXPECT_EQ(global.parttitle, "FALLING");
    ASSERT_TRUE(player.playUntil(rmSubway1, framesForTheRide)) << whereabouts();
    ASSERT_TRUE(player.playUntil(rmScene, framesForTheRide)) << whereabouts();
    EXPECT_EQ(global.level, rmSubwayPlatform);
    ASSERT_TRUE(player.playUntil(rmSubwayPlatform, framesForTheRide)) << whereabouts();
    finish();
}

TEST_P(Subway, CanBeFinishedWithoutItsStory) {
    game.chapter(subway, false);
    ASSERT_TRUE(player.playUntil(rmSubwayPlatform, framesForTheRide));
    finish();
}

INSTANTIATE_TEST_SUITE_P(Seeds, Subway, testing::Range(0, 2));

struct SubwayMishaps : Subway {
    void SetUp() override {
        game.chapter(subway, false);
        ASSERT_TRUE(player.playUntil(rmSubwayPlatform, framesForTheRide));
    }
};

TEST_P(SubwayMishaps, CanBeFinishedAfterDyingOnEveryFloor) {
    onEveryFloor([&] { playthrough::dieAndRestart(player); });
}

TEST_P(SubwayMishaps, CanBeFinishedAfterRewindingOnEveryFloor) {
    onEveryFloor([&] { playthrough::rewindFromThePause(game); });
}

TEST_P(SubwayMishaps, SurvivesAPauseEveryFewSeconds) {
    constexpr int framesBetweenPauses = 173;
    const int pauses = playthrough::pauseEveryFewFrames(game, player, isOutOnTheStreet, framesBetweenPauses,
                                                        framesForTheFloors / framesBetweenPauses);
    // A rewind on the way costs time that the pauses leave him no room for: he plays on once they are over.
    player.playUntil(isOutOnTheStreet, framesForTheFloors);
    EXPECT_TRUE(isOutOnTheStreet()) << whereabouts();
    EXPECT_GT(pauses, 10);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SubwayMishaps, testing::Range(0, 2));

/// Random input in each room of the chapter, carried back by the automatic player between turns so that every room
/// sees some of it.
TEST(SubwayMonkey, SurvivesInEachRoom) {
    Stage game{{.seed = 130}};
    Autoplayer player{game};
    constexpr int framesOfMonkey = 3000;
    constexpr int turn = 500;
    for (const Room room : {rmSubway1, rmSubwayPlatform, rmSubwayUpstairs1, rmSubwayUpstairs2}) {
        SCOPED_TRACE(nameOf(room));
        game.chapter(subway, true);
        ASSERT_TRUE(player.playUntil(room, framesForTheFloors)) << whereabouts();
        for (int played = 0; played < framesOfMonkey; played += turn) {
            playtest::monkey(game, turn, played / turn);
            if (!inRoom(room))
                player.playUntil(room, 4 * turn);
        }
    }
    EXPECT_FALSE(game.logged("no such kind"));
}

} // namespace
} // namespace palmora
