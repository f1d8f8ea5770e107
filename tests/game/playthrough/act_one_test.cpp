/*
 * Lets the automatic player work through the first act, once as a whole from boot and then chapter
 * by chapter, with pauses, deaths, rewinds and random input thrown in. A Stage holds the game and
 * an Autoplayer presses its keys until a condition holds or its frames run out. Running out is how
 * a dead end shows itself, so the limits are part of the checks. Seeds are fixed, which makes a
 * failure repeatable.
 */
#include "frame/effector.hpp"
#include "game/game_test.hpp"
#include "game/playthrough/mishaps.hpp"
#include "playtest/autoplay/autoplayer.hpp"
#include "playtest/monkey.hpp"
#include "runtime/snapshot.hpp"

// The automatic player plays the real game from end to end.

namespace palmora {
namespace {

using playtest::Autoplayer;
using playtest::Stage;

// A limit for each call of playUntil(), so two calls in a row may together take twice as long
// unless stepCount() is checked too.
constexpr int framesForAChapter = 200'000;
constexpr int framesForTheAct = 600'000;

/// The room that follows everything that belongs to each chapter.
constexpr Room afterChapter[] = {rmPart, rmDiner, rmVHS, rmTalkShow, rmPart};

using playthrough::expectNothingMissing;
using playthrough::whereabouts;

struct EachMask : testing::TestWithParam<int> {};

TEST_P(EachMask, GetsFromBootToThePizzaPlace) {
    Stage game({.seed = 10U + GetParam()});
    Autoplayer player(game);
    player.mask = GetParam();
    // The order must match the numbers given to player.mask, because the same parameter picks from
    // both.
    const KindId masks[] = {kindOf<objPlayerZebra>, kindOf<objPlayerTiger>, kindOf<objPlayerSwanChainsaw>,
                            kindOf<objPlayerBear>};
    // The room alone is not enough: the next line reads the player's kind, so he must be there and
    // alive.
    ASSERT_TRUE(player.playUntil([] { return inRoom(rmFansLevel1Floor1) && livingPlayer(); }, framesForAChapter));
    EXPECT_EQ(livingPlayer()->kind(), masks[GetParam()]);
    EXPECT_TRUE(player.playUntil(rmPizzaPlace, framesForAChapter)) << whereabouts();
    // Both stretches together must fit into the limit that each had to itself.
    EXPECT_LE(stepCount(), framesForAChapter) << "from boot";
    expectNothingMissing(game);
}

INSTANTIATE_TEST_SUITE_P(FirstLevel, EachMask, testing::Range(0, 4), testing::PrintToStringParamName());

TEST(ActOne, CanBePlayedFromBoot) {
    Stage game;
    Autoplayer player(game);
    // Passing through this room first makes the rmScore below the one that follows it, not that of
    // an earlier chapter.
    EXPECT_TRUE(player.playUntil(rmPoliceStationFloor2MovieSet, framesForTheAct)) << whereabouts();
    EXPECT_TRUE(player.playUntil(rmScore, framesForAChapter)) << whereabouts();
    EXPECT_LE(stepCount(), framesForTheAct) << "from boot to the score of the last chapter";
    EXPECT_TRUE(player.playUntil(rmPart, framesForAChapter)) << whereabouts();
    EXPECT_EQ(global.parttitle, "RISING");
    expectNothingMissing(game);
}

TEST(ActOne, SurvivesAPauseEveryFewSeconds) {
    constexpr int framesBetweenPauses = 211;
    Stage game({.seed = 2});
    Autoplayer player(game);
    // 600,000 divided by 211 allows at most 2843 pauses, which keeps the whole run near the limit
    // for the act.
    const int pauses = playthrough::pauseEveryFewFrames(
        game, player, [] { return inRoom(rmPoliceStationFloor2MovieSet); }, framesBetweenPauses,
        framesForTheAct / framesBetweenPauses);
    EXPECT_EQ(currentRoom(), rmPoliceStationFloor2MovieSet) << whereabouts();
    // Shows that the game really was interrupted: 50 pauses cover some 10,500 frames.
    EXPECT_GT(pauses, 50);
}

// The game is declared before the player because the player is built on it.
struct EachChapter : testing::TestWithParam<int> {
    Stage game{{.seed = 20U + GetParam()}};
    Autoplayer player{game};

    // isOver() means something only after this: two of the chapters end in rmPart, the kind of
    // room a chapter may also open in.
    void start(bool withStory) {
        game.chapter(GetParam(), withStory);
        // Some chapters open on the same sort of card that others close on.
        player.playUntil([] { return effector() != nullptr; }, framesForAChapter);
    }
    bool isOver() const { return currentRoom() == afterChapter[GetParam()]; }

    void finish() {
        EXPECT_TRUE(player.playUntil([&] { return isOver(); }, framesForAChapter)) << whereabouts();
        expectNothingMissing(game);
    }

    /// Plays on, and does something once on each floor that has enemies, soon after arriving.
    void onEveryFloor(const std::function<void()>& mishap) {
        // Fewer than two floors would mean that the mishap was hardly tried, even if the chapter
        // was finished.
        EXPECT_GE(playthrough::onEveryFloor(
                      player, [&] { return isOver(); }, framesForAChapter, mishap)
                      .size(),
                  2U);
        // Also catches a chapter that ran out of frames among its floors.
        finish();
    }
};

TEST_P(EachChapter, CanBeFinishedWithItsStory) {
    start(true);
    finish();
}

TEST_P(EachChapter, CanBeFinishedWithoutItsStory) {
    start(false);
    finish();
}

TEST_P(EachChapter, CanBeFinishedAfterDyingOnEveryFloor) {
    start(false);
    onEveryFloor([&] { playthrough::dieAndRestart(player); });
}

TEST_P(EachChapter, CanBeFinishedAfterRewindingOnEveryFloor) {
    start(false);
    onEveryFloor([&] { playthrough::rewindFromThePause(game); });
}

TEST_P(EachChapter, SurvivesAMonkey) {
    // Left alone it would seldom get past the first door, so the automatic player carries it on between its turns.
    start(true);
    // When a restart is called for, even turns begin the chapter with its story and odd turns
    // without.
    playthrough::monkeyAlong(
        game, player, [&] { return isOver(); }, [&](int turn) { start(turn % 2 == 0); });
}

// The end of the range is excluded, giving 0 to 4, one for each entry of afterChapter.
INSTANTIATE_TEST_SUITE_P(ActOne, EachChapter, testing::Range(0, 5), testing::PrintToStringParamName());

// Plays the same stretch, automatic player first and monkey after, and reduces the result to one
// text of instances and global fields. Equal seeds must give equal texts. The different seed
// proves that the text does depend on the seed, as otherwise the first check would say nothing.
TEST(ActOne, OneSeedPlaysOneGame) {
    const auto play = [](std::uint64_t seed) {
        Stage game({.seed = seed});
        game.chapter(1, false);
        Autoplayer(game).playUntil(rmScore, 2500);
        playtest::monkey(game, 500, 1);
        return snapshotInstances([](KindId) { return false; }).view().dump() + Fields(global).read().dump();
    };
    const std::string once = play(7);
    // Comparing inside EXPECT_TRUE keeps a failure from printing both dumps in full.
    EXPECT_TRUE(play(7) == once);
    EXPECT_FALSE(play(8) == once);
}

} // namespace
} // namespace palmora
