#include "frame/effector.hpp"
#include "game/game_test.hpp"
#include "game/playthrough/mishaps.hpp"
#include "playtest/autoplay/autoplayer.hpp"

// The automatic player plays "FIRST TRIAL" from the chapter select, through the court, the casino and the bar, to the
// return card and the mascots' headquarters that follow it.

namespace palmora {
namespace {

using playtest::Autoplayer;
using playtest::Stage;

constexpr int framesForTheChapter = 60'000;
constexpr Room nextChapter = rmFansHeadQuarters2;

using playthrough::whereabouts;

struct Playthrough {
    Stage game;
    Autoplayer player{game};

    explicit Playthrough(unsigned seed) : game({.seed = seed}) {}

    void start(bool withStory) {
        game.chapter(5, withStory);
        ASSERT_TRUE(player.playUntil([] { return effector() != nullptr; }, 2000));
    }

    bool hasHandedOn() const { return inRoom(nextChapter); }

    void finish() {
        EXPECT_TRUE(player.playUntil(rmReturn, framesForTheChapter)) << whereabouts();
        EXPECT_EQ(global.level, nextChapter);
        EXPECT_TRUE(player.playUntil([&] { return hasHandedOn(); }, 2000)) << whereabouts();
        playthrough::expectNothingMissing(game);
    }

    /// Plays on, and does something once on each floor that has enemies, soon after arriving.
    void onEveryFloor(const std::function<void()>& mishap) {
        const std::vector<Room> done = playthrough::onEveryFloor(
            player, [] { return inRoom(rmReturn); }, framesForTheChapter, mishap);
        EXPECT_EQ(done, (std::vector<Room>{rmCasinoFloor1, rmCasinoFloor2}));
        finish();
    }
};

struct FirstTrial : testing::TestWithParam<unsigned> {
    Playthrough run{50 + GetParam()};
};

TEST_P(FirstTrial, CanBePlayedWithItsStory) {
    run.start(true);
    for (const Room room : {rmCourt, rmCourtExit, rmScene, rmCasinoFloor1, rmCasinoFloor2, rmScore, rmHipsterBar})
        ASSERT_TRUE(run.player.playUntil(room, framesForTheChapter)) << nameOf(room) << " " << whereabouts();
    run.finish();
}

TEST_P(FirstTrial, CanBePlayedWithoutItsStory) {
    run.start(false);
    EXPECT_EQ(currentRoom(), rmCasinoFloor1);
    run.finish();
}

INSTANTIATE_TEST_SUITE_P(Seeds, FirstTrial, testing::Range(0U, 3U));

struct FirstTrialMishaps : testing::Test {
    Playthrough run{61};
};

TEST_F(FirstTrialMishaps, CanBeFinishedAfterDyingOnEveryFloor) {
    run.start(false);
    run.onEveryFloor([&] { playthrough::dieAndRestart(run.player); });
}

TEST_F(FirstTrialMishaps, CanBeFinishedAfterRewindingOnEveryFloor) {
    run.start(false);
    run.onEveryFloor([&] { playthrough::rewindFromThePause(run.game); });
}

TEST_F(FirstTrialMishaps, SurvivesAPauseEveryFewSeconds) {
    constexpr int framesBetweenPauses = 307;
    run.start(true);
    const int pauses = playthrough::pauseEveryFewFrames(
        run.game, run.player, [] { return inRoom(rmReturn); }, framesBetweenPauses,
        framesForTheChapter / framesBetweenPauses);
    EXPECT_EQ(currentRoom(), rmReturn) << whereabouts();
    EXPECT_GT(pauses, 10);
}

TEST_F(FirstTrialMishaps, SurvivesAMonkey) {
    // Left alone it would soon be at the title, so the automatic player carries it on between its turns.
    run.start(true);
    playthrough::monkeyAlong(
        run.game, run.player, [] { return inRoom(rmReturn); }, [&](int turn) { run.start(turn % 2 == 0); });
}

} // namespace
} // namespace palmora
