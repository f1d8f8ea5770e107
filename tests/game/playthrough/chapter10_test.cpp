#include "game/game_test.hpp"
#include "game/playthrough/fixture.hpp"
#include "playtest/autoplay/autoplayer.hpp"
#include <algorithm>

// Into the pit, played by the automatic player from the chapter select: the talk in the shed, the pumping station's
// yard, down the manhole, up through the tunnels to the Wreckers' village and back to the ladder, the van, the twins'
// flat, and on to the quay of the next chapter. The rest of its playthroughs are the table of chapters' row
// "IntoThePit".

namespace palmora {
namespace {

using playtest::Autoplayer;
using playtest::Stage;

constexpr int intoThePit = 10;
constexpr int framesForTheChapter = 60'000;

using playthrough::whereabouts;

/// Notes each room as it becomes current.
struct Itinerary {
    std::vector<Room> rooms;
    void note() {
        if (rooms.empty() || rooms.back() != currentRoom())
            rooms.push_back(currentRoom());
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

INSTANTIATE_TEST_SUITE_P(IntoThePit, DownTheDrain, testing::Range(0, 4), testing::PrintToStringParamName());

/// Back up the ladder, the other mascot is gone from the yard and the van is free to leave.
TEST(IntoThePit, ComesBackUpToAnEmptyYard) {
    playthrough::Playthrough run(playthrough::chapterNamed("IntoThePit"), 101);
    Autoplayer& player = run.player;
    ASSERT_NO_FATAL_FAILURE(run.start(true));
    ASSERT_TRUE(player.playUntil([] { return inRoom(rmSewersFloor2) && !exists<objEnemy>(); }, framesForTheChapter))
        << whereabouts();
    ASSERT_TRUE(player.playUntil(rmSewersEntrance, framesForTheChapter)) << whereabouts();
    ASSERT_TRUE(player.playUntil([] { return livingPlayer() && livingPlayer()->active; }, 600));
    EXPECT_FALSE(exists<objFanSewers>());
    EXPECT_TRUE(global.done);
    run.finish();
}

} // namespace
} // namespace palmora
