#include "frame/effector.hpp"
#include "game/game_test.hpp"
#include "game/playthrough/mishaps.hpp"
#include "playtest/autoplay/autoplayer.hpp"
#include "story/sister.hpp"

// The fans' third job, from the chapter select to the coast road and on to the hideout.

namespace palmora {
namespace {

using playtest::Autoplayer;
using playtest::Stage;

constexpr int framesForTheChapter = 40000;
constexpr Room floors[] = {rmFansLevel3Floor1, rmFansLevel3Floor2, rmFansLevel3Floor3};

using playthrough::whereabouts;

bool hasHeardDee() {
    const objSister* dee = first<objSister>();
    return dee && dee->state >= objSister::State::Watching;
}

struct MovingUp : testing::TestWithParam<int> {
    Stage game{{.seed = 60U + GetParam()}};
    Autoplayer player{game};

    static bool hasLeftTheChapter() { return currentRoom() == rmSonHideout1; }

    void finish() {
        ASSERT_TRUE(player.playUntil(rmReturn, framesForTheChapter)) << whereabouts();
        EXPECT_EQ(global.level, rmSonHideout1);
        EXPECT_TRUE(player.playUntil([&] { return hasLeftTheChapter(); }, 2000)) << whereabouts();
        playthrough::expectNothingMissing(game);
    }

    /// Plays on, and does something once on each floor, soon after arriving while enemies are about.
    void onEveryFloor(const std::function<void()>& mishap) {
        const std::vector<Room> done = playthrough::onEveryFloor(
            player, [] { return inRoom(rmScore); }, framesForTheChapter, mishap);
        EXPECT_EQ(done.size(), std::size(floors));
        finish();
    }
};

TEST_P(MovingUp, PlaysFromTheShedThroughDeesAtticToTheHideout) {
    game.chapter(6, true);
    for (const Room room : {rmFansHeadQuarters2, rmScene, rmFansLevel3Floor1, rmFansLevel3Floor3})
        ASSERT_TRUE(player.playUntil(room, framesForTheChapter)) << nameOf(room);
    ASSERT_TRUE(player.playUntil(hasHeardDee, framesForTheChapter)) << whereabouts();
    ASSERT_TRUE(player.playUntil(rmHighwayNight, framesForTheChapter)) << whereabouts();
    finish();
}

TEST_P(MovingUp, PlaysFromTheStreetWithoutTheStory) {
    game.chapter(6, false);
    ASSERT_TRUE(player.playUntil(rmFansLevel3Floor1, 600));
    finish();
}

TEST_P(MovingUp, CanBeFinishedAfterDyingOnEveryFloor) {
    game.chapter(6, false);
    onEveryFloor([&] { playthrough::dieAndRestart(player); });
}

TEST_P(MovingUp, CanBeFinishedAfterPausingAndRewindingOnEveryFloor) {
    game.chapter(6, false);
    onEveryFloor([&] {
        game.tap(Key::Escape);
        ASSERT_TRUE(game.until(rmPause, 10));
        game.step(20);
        game.tap(Key::Escape);
        EXPECT_TRUE(player.playUntil([] { return effector() != nullptr; }, 60));

        playthrough::rewindFromThePause(game);
    });
}

INSTANTIATE_TEST_SUITE_P(Seeds, MovingUp, testing::Range(0, 3));

TEST(MovingUp, DyingAfterDeeHasFiredStartsTheFloorAgain) {
    Stage game({.seed = 6});
    Autoplayer player(game);
    game.chapter(6, false);
    ASSERT_TRUE(player.playUntil(hasHeardDee, framesForTheChapter)) << whereabouts();
    // Back up to her, so that she turns to him, and then under her gun.
    objSister& dee = *first<objSister>();
    livingPlayer()->moveTo(dee.position() + Point{0, 62});
    game.step(30);
    EXPECT_FALSE(dee.restart);
    livingPlayer()->moveTo(dee.position() + Point{0, 44});
    ASSERT_TRUE(game.stepUntil([] { return exists<objPlayerDead>(); }, 60));
    EXPECT_TRUE(dee.restart);
    EXPECT_TRUE(player.playUntil(rmReturn, framesForTheChapter)) << whereabouts();
}

TEST(MovingUp, SurvivesAMonkey) {
    // Left alone it would seldom get past the first door, so the automatic player carries it on between its turns.
    Stage game({.seed = 61});
    Autoplayer player(game);
    game.chapter(6, true);
    playthrough::monkeyAlong(
        game, player, [] { return inRoom(rmReturn); }, [&](int turn) { game.chapter(6, turn % 2 == 0); });
}

} // namespace
} // namespace palmora
