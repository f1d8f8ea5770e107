#include "frame/effector.hpp"
#include "game/game_test.hpp"
#include "game/playthrough/mishaps.hpp"
#include "playtest/autoplay/autoplayer.hpp"
#include "playtest/monkey.hpp"
#include <algorithm>

// Into the pit, played by the automatic player from the chapter select: the talk in the shed, the pumping station's
// yard, down the manhole, up through the tunnels to the Wreckers' village and back to the ladder, the van, the twins'
// flat, and on to the quay of the next chapter.

namespace palmora {
namespace {

using playtest::Autoplayer;
using playtest::Stage;

constexpr int intoThePit = 10;
constexpr int framesForTheChapter = 60'000;

/// The floors below ground and the yard above them; the ladder's floor is crossed twice.
constexpr Room floorsOfTheDrains[] = {rmSewersEntrance, rmSewersFloor1, rmSewersFloor2};

using playthrough::whereabouts;

/// Notes each room as it becomes current.
struct Itinerary {
    std::vector<Room> rooms;
    void note() {
        if (rooms.empty() || rooms.back() != currentRoom())
            rooms.push_back(currentRoom());
    }
};

struct IntoThePit : testing::Test {
    Stage game{{.seed = 101}};
    Autoplayer player{game};

    void start(bool withStory) {
        game.chapter(intoThePit, withStory);
        ASSERT_TRUE(player.playUntil(rmSewersEntrance, framesForTheChapter));
    }

    /// The van takes the mascot from the yard to the score screen, and that leads on to the twins' flat.
    void finish() {
        EXPECT_TRUE(player.playUntil(rmScore, framesForTheChapter)) << whereabouts();
        EXPECT_EQ(global.level, rmSwanApartment);
        playthrough::expectNothingMissing(game);
    }

    /// Plays on, and does something once on each floor that has enemies, soon after arriving.
    void onEveryFloor(const std::function<void()>& mishap) {
        const std::vector<Room> done = playthrough::onEveryFloor(
            player, [] { return inRoom(rmScore); }, framesForTheChapter, mishap);
        EXPECT_EQ(done, std::vector<Room>(std::begin(floorsOfTheDrains), std::end(floorsOfTheDrains)));
        finish();
    }
};

struct DownTheDrain : testing::TestWithParam<int> {};

/// Each of the four goes down the manhole and comes back up it in a picture of his own, and the story goes on through
/// the flat to the quay.
TEST_P(DownTheDrain, GoesDownTheDrainAndTheStoryReachesTheQuay) {
    const KindId masks[] = {kindOf<objPlayerZebra>, kindOf<objPlayerTiger>, kindOf<objPlayerSwanChainsaw>,
                            kindOf<objPlayerBear>};
    Stage game({.seed = 100U + GetParam()});
    Autoplayer player(game);
    player.mask = GetParam();
    game.chapter(intoThePit, true);
    EXPECT_EQ(currentRoom(), rmFansHeadQuarters3);
    ASSERT_TRUE(player.playUntil([] { return inRoom(rmSewersEntrance) && livingPlayer(); }, framesForTheChapter))
        << whereabouts();
    EXPECT_EQ(livingPlayer()->kind(), masks[GetParam()]);

    Itinerary itinerary;
    ASSERT_TRUE(player.playUntil(
        [&] {
            itinerary.note();
            return inRoom(rmScore);
        },
        framesForTheChapter))
        << whereabouts();
    // A rewind to the level's start may come between, through the pause menu; the way down and up again ends it.
    std::vector<Room> rooms = itinerary.rooms;
    std::erase(rooms, rmPause);
    const std::vector<Room> down{rmSewersFloor1, rmSewersFloor2, rmSewersFloor1, rmSewersEntrance, rmScore};
    ASSERT_GE(rooms.size(), down.size() + 1);
    EXPECT_EQ(rooms.front(), rmSewersEntrance);
    EXPECT_EQ(std::vector<Room>(rooms.end() - std::ssize(down), rooms.end()), down);
    EXPECT_TRUE(std::ranges::all_of(
        rooms, [](Room room) { return isOneOf(room, rmSewersEntrance, rmSewersFloor1, rmSewersFloor2, rmScore); }));
    EXPECT_EQ(global.level, rmSwanApartment);

    EXPECT_TRUE(player.playUntil(rmBoatDock, framesForTheChapter)) << whereabouts();
    playthrough::expectNothingMissing(game);
}

INSTANTIATE_TEST_SUITE_P(IntoThePit, DownTheDrain, testing::Range(0, 4));

/// Back up the ladder, the other mascot is gone from the yard and the van is free to leave.
TEST_F(IntoThePit, ComesBackUpToAnEmptyYard) {
    start(true);
    ASSERT_TRUE(player.playUntil([] { return inRoom(rmSewersFloor2) && !exists<objEnemy>(); }, framesForTheChapter))
        << whereabouts();
    ASSERT_TRUE(player.playUntil(rmSewersEntrance, framesForTheChapter)) << whereabouts();
    ASSERT_TRUE(player.playUntil([] { return livingPlayer() && livingPlayer()->active; }, 600));
    EXPECT_FALSE(exists<objFanSewers>());
    EXPECT_TRUE(global.done);
    finish();
}

TEST_F(IntoThePit, CanBeFinishedWithoutItsStory) {
    start(false);
    finish();
}

TEST_F(IntoThePit, CanBeFinishedAfterDyingOnEveryFloor) {
    start(false);
    onEveryFloor([&] { playthrough::dieAndRestart(player); });
}

TEST_F(IntoThePit, CanBeFinishedAfterRewindingOnEveryFloor) {
    start(true);
    onEveryFloor([&] { playthrough::rewindFromThePause(game); });
}

TEST_F(IntoThePit, SurvivesAPauseEveryFewSeconds) {
    constexpr int framesBetweenPauses = 173;
    game.chapter(intoThePit, true);
    const int pauses = playthrough::pauseEveryFewFrames(
        game, player, [] { return inRoom(rmScore); }, framesBetweenPauses, framesForTheChapter / framesBetweenPauses);
    EXPECT_EQ(currentRoom(), rmScore) << whereabouts();
    EXPECT_GT(pauses, 10);
}

/// Random input in each room below and above ground, carried back by the automatic player between turns so that
/// every room sees some of it.
TEST_F(IntoThePit, SurvivesAMonkeyInEachRoom) {
    constexpr int framesOfMonkey = 3000;
    constexpr int turn = 500;
    for (const Room room : floorsOfTheDrains) {
        SCOPED_TRACE(nameOf(room));
        game.chapter(intoThePit, false);
        ASSERT_TRUE(player.playUntil(room, framesForTheChapter));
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
