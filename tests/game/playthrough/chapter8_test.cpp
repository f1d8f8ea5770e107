#include "frame/effector.hpp"
#include "game/game_test.hpp"
#include "game/playthrough/mishaps.hpp"
#include "playtest/autoplay/autoplayer.hpp"
#include "playtest/monkey.hpp"
#include "story/henchman_death.hpp"

// The execution, played by the automatic player from the chapter select to the card of the third act.

namespace palmora {
namespace {

using playtest::Autoplayer;
using playtest::Stage;

constexpr int execution = 8;
constexpr int framesForTheChapter = 60'000;

using playthrough::whereabouts;

struct Execution : testing::Test {
    Stage game{{.seed = 81}};
    Autoplayer player{game};

    void start(bool withStory) {
        game.chapter(execution, withStory);
        ASSERT_TRUE(player.playUntil(rmFansLevel2Floor1, framesForTheChapter));
    }

    void finish() {
        EXPECT_TRUE(player.playUntil(rmPart, framesForTheChapter)) << whereabouts();
        EXPECT_EQ(global.parttitle, "CLIMAX");
        EXPECT_EQ(global.nextlevel, rmTikiBar);
        playthrough::expectNothingMissing(game);
    }

    /// Plays on, and does something once on each floor that has enemies, soon after arriving.
    void onEveryFloor(const std::function<void()>& mishap) {
        EXPECT_EQ(playthrough::onEveryFloor(
                      player, [] { return inRoom(rmPart); }, framesForTheChapter, mishap)
                      .size(),
                  2U);
        finish();
    }
};

struct EachMaskAndSeed : testing::TestWithParam<int> {};

/// Each of the four masks walks up to the couch in a way of his own.
TEST_P(EachMaskAndSeed, EndsOnTheCardOfTheThirdAct) {
    const KindId masks[] = {kindOf<objPlayerZebra>, kindOf<objPlayerTiger>, kindOf<objPlayerSwanChainsaw>,
                            kindOf<objPlayerBear>};
    Stage game({.seed = 80U + GetParam()});
    Autoplayer player(game);
    player.mask = GetParam();
    game.chapter(execution, true);
    ASSERT_TRUE(player.playUntil([] { return inRoom(rmFansLevel2Floor1) && livingPlayer(); }, framesForTheChapter));
    EXPECT_EQ(livingPlayer()->kind(), masks[GetParam()]);
    ASSERT_TRUE(player.playUntil([] { return exists<objHenchmanDie>(); }, framesForTheChapter)) << whereabouts();
    ASSERT_TRUE(player.playUntil(rmScore, framesForTheChapter)) << whereabouts();
    EXPECT_TRUE(player.playUntil(rmPart, framesForTheChapter)) << whereabouts();
    EXPECT_EQ(global.parttitle, "CLIMAX");
}

INSTANTIATE_TEST_SUITE_P(Execution, EachMaskAndSeed, testing::Range(0, 4));

TEST_F(Execution, CanBeFinishedWithoutItsStory) {
    start(false);
    finish();
}

TEST_F(Execution, CanBeFinishedAfterDyingOnEveryFloor) {
    start(false);
    onEveryFloor([&] { playthrough::dieAndRestart(player); });
}

TEST_F(Execution, CanBeFinishedAfterRewindingOnEveryFloor) {
    start(true);
    onEveryFloor([&] { playthrough::rewindFromThePause(game); });
}

TEST_F(Execution, SurvivesAPauseEveryFewSeconds) {
    constexpr int framesBetweenPauses = 173;
    game.chapter(execution, true);
    const int pauses = playthrough::pauseEveryFewFrames(
        game, player, [] { return inRoom(rmPart); }, framesBetweenPauses, framesForTheChapter / framesBetweenPauses);
    EXPECT_EQ(currentRoom(), rmPart) << whereabouts();
    EXPECT_GT(pauses, 10);
}

/// Random input in each room of the chapter, carried back by the automatic player between
/// turns so that every room sees some of it.
TEST_F(Execution, SurvivesAMonkeyInEachRoom) {
    constexpr int framesOfMonkey = 3000;
    constexpr int turn = 500;
    for (const Room room : {rmFansLevel2Floor1, rmFansLevel2Floor2}) {
        SCOPED_TRACE(nameOf(room));
        game.chapter(execution, true);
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
