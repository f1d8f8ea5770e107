#include "frame/checkpoint.hpp"
#include "frame/effector.hpp"
#include "game/game_test.hpp"
#include "player/death.hpp"
#include "playtest/autoplay/autoplayer.hpp"
#include "playtest/monkey.hpp"

// The automatic player plays "FIRST TRIAL" from the chapter select, through the court, the casino and the bar, to the
// return card and the mascots' headquarters that follow it.

namespace palmora {
namespace {

using playtest::Autoplayer;
using playtest::Stage;

constexpr int framesForTheChapter = 60'000;
constexpr Room nextChapter = rmFansHeadQuarters2;

std::string whereabouts() {
    return "in " + std::string(nameOf(currentRoom())) + " at " + toJson(playerPosition()).dump();
}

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
        for (const char* complaint : {"no such kind", "no layout", "asked for no room"})
            EXPECT_FALSE(game.logged(complaint)) << complaint;
    }

    /// Plays on, and does something once on each floor that has enemies, soon after arriving.
    void onEveryFloor(const std::function<void()>& mishap) {
        std::vector<Room> done;
        const auto isOnNewFloor = [&] {
            const objPlayer* character = livingPlayer();
            return character && character->active && !character->persistent && exists<objEnemy>() &&
                   effector()->amount >= objEffector::fullPicture && !contains(done, currentRoom());
        };
        while (player.playUntil([&] { return inRoom(rmReturn) || isOnNewFloor(); }, framesForTheChapter) &&
               !inRoom(rmReturn)) {
            done.push_back(currentRoom());
            SCOPED_TRACE(whereabouts());
            mishap();
        }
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
    run.onEveryFloor([&] {
        const Room floor = currentRoom();
        scrPlayerDieShot(*livingPlayer(), 0, 1);
        EXPECT_TRUE(run.player.playUntil([] { return livingPlayer() != nullptr; }, 600));
        EXPECT_EQ(currentRoom(), floor);
    });
}

TEST_F(FirstTrialMishaps, CanBeFinishedAfterRewindingOnEveryFloor) {
    run.start(false);
    run.onEveryFloor([&] {
        const Room expected = canRewind() ? global.checkpointroom : currentRoom();
        run.game.tap(Key::Escape);
        run.game.until(rmPause, 10);
        run.game.step(20);
        run.game.tap(Key::S);
        run.game.tap(Key::Enter);
        run.game.step(20);
        EXPECT_EQ(currentRoom(), expected);
    });
}

TEST_F(FirstTrialMishaps, SurvivesAPauseEveryFewSeconds) {
    constexpr int framesBetweenPauses = 307;
    run.start(true);
    int pauses = 0;
    while (!run.player.playUntil(rmReturn, framesBetweenPauses) && stepCount() < framesForTheChapter) {
        if (effector()) {
            run.game.press(Key::Escape);
            ++pauses;
        }
    }
    EXPECT_EQ(currentRoom(), rmReturn) << whereabouts();
    EXPECT_GT(pauses, 10);
}

TEST_F(FirstTrialMishaps, SurvivesAMonkey) {
    // Left alone it would soon be at the title, so the automatic player carries it on between its turns.
    run.start(true);
    for (int turn = 0; turn < 40; ++turn) {
        playtest::monkey(run.game, 500, turn);
        if (!effector() && !run.player.playUntil([] { return effector() != nullptr; }, 50) && inRoom(Room186, rmTitle))
            run.start(turn % 2 == 0);
        run.player.playUntil(rmReturn, 400);
    }
    EXPECT_FALSE(run.game.logged("no such kind"));
}

} // namespace
} // namespace palmora
