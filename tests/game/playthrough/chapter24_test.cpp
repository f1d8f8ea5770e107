#include "frame/effector.hpp"
#include "game/game_test.hpp"
#include "game/playthrough/mishaps.hpp"
#include "playtest/autoplay/autoplayer.hpp"
#include "playtest/monkey.hpp"

// Lev's takeover of Bastidas's house, played by the automatic player from the chapter select through the three
// floors and the meeting at the top to the score screen, which is to lead on to the trip.

namespace palmora {
namespace {

using playtest::Autoplayer;
using playtest::Stage;

constexpr int takeOver = 24;
constexpr int framesForTheChapter = 40'000;
constexpr Room afterTheHouse = rmLSDIntro;

using playthrough::whereabouts;

struct TakeOver : testing::Test {
    Stage game{{.seed = 241}};
    Autoplayer player{game};

    void start(bool withStory) {
        game.chapter(takeOver, withStory);
        ASSERT_TRUE(player.playUntil(rmSonMansionFloor1, framesForTheChapter)) << whereabouts();
    }

    void finish() {
        ASSERT_TRUE(player.playUntil(rmScore, framesForTheChapter)) << whereabouts();
        EXPECT_EQ(global.level, afterTheHouse);
        playthrough::expectNothingMissing(game);
    }

    /// Plays on, and does something once on each floor that has enemies, soon after arriving.
    void onEveryFloor(const std::function<void()>& mishap) {
        EXPECT_EQ(playthrough::onEveryFloor(
                      player, [] { return inRoom(rmScore); }, framesForTheChapter, mishap)
                      .size(),
                  3U);
        finish();
    }
};

struct TakeOverSeeds : testing::TestWithParam<unsigned> {};

/// The floors in their order, and the meeting ends with nobody of Bastidas's left standing.
TEST_P(TakeOverSeeds, WalksUpThroughTheHouseToTheMeeting) {
    Stage game({.seed = GetParam()});
    Autoplayer player(game);
    game.chapter(takeOver, true);
    for (const Room floor : {rmSonMansionFloor1, rmSonMansionFloor2, rmSonMansionFloor3, rmSonMansionFloor4})
        ASSERT_TRUE(player.playUntil(floor, framesForTheChapter))
            << nameOf(floor) << whereabouts() << " with " << count<objEnemy>() << " enemies";
    ASSERT_TRUE(
        player.playUntil([] { return !exists<objColombianNPC>() && !exists<objColombianBoss>(); }, framesForTheChapter))
        << whereabouts();
    EXPECT_FALSE(exists<objColombianHenchman>());
    ASSERT_TRUE(player.playUntil(rmScore, framesForTheChapter)) << whereabouts();
    EXPECT_EQ(global.level, afterTheHouse);
}

INSTANTIATE_TEST_SUITE_P(TakeOver, TakeOverSeeds, testing::Values(240U, 2401U, 24024U));

TEST_F(TakeOver, CanBeFinishedWithoutItsStory) {
    start(false);
    finish();
}

TEST_F(TakeOver, CanBeFinishedAfterDyingOnEveryFloor) {
    start(false);
    onEveryFloor([&] { playthrough::dieAndRestart(player); });
}

TEST_F(TakeOver, CanBeFinishedAfterRewindingOnEveryFloor) {
    start(true);
    onEveryFloor([&] { playthrough::rewindFromThePause(game); });
}

TEST_F(TakeOver, SurvivesAPauseEveryFewSeconds) {
    constexpr int framesBetweenPauses = 173;
    game.chapter(takeOver, true);
    const int pauses = playthrough::pauseEveryFewFrames(
        game, player, [] { return inRoom(rmScore); }, framesBetweenPauses, framesForTheChapter / framesBetweenPauses);
    EXPECT_EQ(currentRoom(), rmScore) << whereabouts();
    EXPECT_GT(pauses, 10);
}

/// Random input in each room of the house, carried back by the automatic player between turns so that every room
/// sees some of it.
TEST_F(TakeOver, SurvivesAMonkeyInEachRoom) {
    constexpr int framesOfMonkey = 5000; // Four rooms: 20,000 frames in the chapter.
    constexpr int turn = 500;
    for (const Room room : {rmSonMansionFloor1, rmSonMansionFloor2, rmSonMansionFloor3, rmSonMansionFloor4}) {
        SCOPED_TRACE(nameOf(room));
        game.chapter(takeOver, true);
        ASSERT_TRUE(player.playUntil(room, framesForTheChapter));
        for (int played = 0; played < framesOfMonkey; played += turn) {
            playtest::monkey(game, turn, played / turn);
            if (!inRoom(room) && !inRoom(rmScore))
                player.playUntil(room, 4 * turn);
        }
    }
    EXPECT_FALSE(game.logged("no such kind"));
}

} // namespace
} // namespace palmora
