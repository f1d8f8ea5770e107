#include "frame/effector.hpp"
#include "game/game_test.hpp"
#include "game/playthrough/mishaps.hpp"
#include "playtest/autoplay/autoplayer.hpp"
#include "playtest/monkey.hpp"

// The stronghold, played by the automatic player from the chapter select: the beach, the three screens of the day
// jungle, the hotel's pool, lobby and first floor, the lawn and the dock, to the score screen that leads on to the
// cobra's flat.

namespace palmora {
namespace {

using playtest::Autoplayer;
using playtest::Stage;
using playthrough::whereabouts;

constexpr int stronghold = 14;
constexpr int framesForAScreen = 12'000;
constexpr int framesForTheChapter = 80'000;

/// The rooms of the chapter in the order that the story walks them.
constexpr Room mainRoad[] = {rmOceanSide, rmJungleDayScene, rmDayJungle1,    rmDayJungle2, rmDayJungle3,
                             rmHotelPool, rmHotelLobby,     rmHotelUpstairs, rmHotelLobby, rmHotelOutside,
                             rmScore,     rmHotelAftermath, rmScore};

/// The floors with enemies on them.
constexpr Room floors[] = {rmDayJungle1, rmDayJungle2, rmDayJungle3, rmHotelPool, rmHotelLobby, rmHotelUpstairs};

bool isPastTheHotel() {
    return inRoom(rmScore) && global.level == rmCobraApartment2;
}

struct Stronghold : testing::TestWithParam<unsigned> {
    Stage game{{.seed = GetParam()}};
    Autoplayer player{game};

    void walkTheMainRoad() {
        for (const Room room : mainRoad)
            ASSERT_TRUE(player.playUntil(room, framesForAScreen)) << nameOf(room) << ": " << whereabouts();
        EXPECT_TRUE(isPastTheHotel()) << whereabouts();
        playthrough::expectNothingMissing(game);
    }
};

TEST_P(Stronghold, IsPlayedThroughWithItsStory) {
    game.chapter(stronghold, true);
    walkTheMainRoad();
}

TEST_P(Stronghold, IsPlayedThroughWithoutItsStory) {
    game.chapter(stronghold, false);
    walkTheMainRoad();
}

INSTANTIATE_TEST_SUITE_P(Seeds, Stronghold, testing::Values(141U, 142U, 143U));

/// Plays on to the score screen after the dock, and does the mishap once on each floor with enemies.
void onEveryFloor(Autoplayer& player, const std::function<void()>& mishap, int frames = framesForTheChapter) {
    const std::vector<Room> reached = playthrough::onEveryFloor(player, isPastTheHotel, frames, mishap);
    EXPECT_EQ(reached, std::vector<Room>(std::begin(floors), std::end(floors))) << whereabouts();
    EXPECT_TRUE(isPastTheHotel()) << whereabouts();
}

struct StrongholdMishaps : testing::Test {
    Stage game{{.seed = 144}};
    Autoplayer player{game};
};

TEST_F(StrongholdMishaps, CanBeFinishedAfterDyingOnEveryFloor) {
    game.chapter(stronghold, false);
    onEveryFloor(player, [&] { playthrough::dieAndRestart(player); });
}

/// The level's checkpoint lies at the first screen of the jungle, so each rewind walks him back there.
TEST_F(StrongholdMishaps, CanBeFinishedAfterRewindingOnEveryFloor) {
    game.chapter(stronghold, true);
    onEveryFloor(
        player, [&] { playthrough::rewindFromThePause(game); }, 4 * framesForTheChapter);
}

TEST_F(StrongholdMishaps, SurvivesAPauseEveryFewSeconds) {
    constexpr int framesBetweenPauses = 173;
    game.chapter(stronghold, true);
    const int pauses = playthrough::pauseEveryFewFrames(game, player, isPastTheHotel, framesBetweenPauses,
                                                        framesForTheChapter / framesBetweenPauses);
    EXPECT_TRUE(isPastTheHotel()) << whereabouts();
    EXPECT_GT(pauses, 10);
}

/// Random input in each room of the chapter, carried back by the automatic player between turns. Each room has a
/// game of its own, so that nothing the keys left behind in one room is found in the next.
TEST(StrongholdMonkey, SurvivesInEachRoom) {
    constexpr int framesOfMonkey = 2000;
    constexpr int turn = 500;
    for (const Room room : {rmOceanSide, rmDayJungle1, rmDayJungle2, rmDayJungle3, rmHotelPool, rmHotelLobby,
                            rmHotelUpstairs, rmHotelOutside, rmHotelAftermath}) {
        Stage game{{.seed = 145}}; // It also names the rooms, so it comes before the trace.
        Autoplayer player{game};
        SCOPED_TRACE(nameOf(room));
        game.chapter(stronghold, true);
        ASSERT_TRUE(player.playUntil(room, framesForTheChapter)) << whereabouts();
        for (int played = 0; played < framesOfMonkey; played += turn) {
            playtest::monkey(game, turn, played / turn);
            if (!inRoom(room))
                player.playUntil(room, 4 * turn);
        }
        EXPECT_FALSE(game.logged("no such kind"));
    }
}

} // namespace
} // namespace palmora
