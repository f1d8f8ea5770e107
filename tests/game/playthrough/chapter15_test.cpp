#include "game/game_test.hpp"
#include "game/playthrough/fixture.hpp"
#include "player/death.hpp"
#include "playtest/monkey.hpp"

// The repo man's last job, played by the automatic player from the chapter select: the van and the office after a top
// floor he lives through, a death on the top floor, and the rewinds that once left the laundry unfinished. The rest of
// its playthroughs are the table of chapters' row "Withdrawal".

namespace palmora {
namespace {

using playtest::Stage;
using playthrough::Playthrough;
using playthrough::whereabouts;

constexpr int framesForTheStory = 12'000;
constexpr int framesForTheLaundry = 60'000;

const playthrough::Chapter& withdrawal() {
    return playthrough::chapterNamed("Withdrawal");
}

/// The story has left for the camp, where the row's floors end: by the score screen after the drag, or by the cut out
/// of the office.
bool isOnToTheCamp() {
    return withdrawal().floorsUntil.isReached();
}

/// A death on the top floor ends the level with the drag, so the van and the office are played on the first of a few
/// seeds on which he lives through it.
TEST(WithdrawalOffice, TheVanAndTheOfficeFollowATopFloorHeLivesThrough) {
    bool survived = false;
    for (const unsigned seed : {153U, 154U, 156U, 157U}) {
        if (survived)
            break;
        Playthrough run{withdrawal(), seed};
        SCOPED_TRACE(seed);
        run.begin(false);
        ASSERT_TRUE(run.player.playUntil(rmMethLabFloor3, framesForTheLaundry)) << whereabouts();
        ASSERT_TRUE(run.player.playUntil(rmScore, framesForTheLaundry)) << whereabouts();
        survived = global.level == rmLodgeOffice;
        if (!survived)
            continue;
        ASSERT_TRUE(run.player.playUntil(rmLodgeOffice, framesForTheStory)) << whereabouts();
        EXPECT_TRUE(run.player.playUntil(isOnToTheCamp, framesForTheStory)) << whereabouts();
    }
    EXPECT_TRUE(survived) << "he fell on the top floor on every seed";
}

/// Plays on to the camp, and dies once on each floor. A death on the top floor is not undone: he is dragged away and
/// the story goes on to the camp, so he only dies on the floors below.
TEST(WithdrawalMishaps, CanBeFinishedAfterDyingOnEveryFloor) {
    Playthrough run{withdrawal(), 155};
    ASSERT_NO_FATAL_FAILURE(run.start({.withStory = false, .toTheArrival = false}));
    run.onEveryFloor([&] {
        if (!inRoom(rmMethLabFloor3))
            playthrough::dieAndRestart(run.player);
    });
}

TEST(WithdrawalMishaps, ADeathOnTheTopFloorIsDraggedOffToTheCamp) {
    Playthrough run{withdrawal(), 155};
    run.begin(false);
    ASSERT_TRUE(run.player.playUntil(rmMethLabFloor3, framesForTheLaundry)) << whereabouts();
    ASSERT_TRUE(run.player.playUntil([] { return livingPlayer() && livingPlayer()->active; }, 600));
    scrPlayerDieShot(*livingPlayer(), 0, 1);
    run.game.tap(Key::R);
    run.game.step(30);
    EXPECT_TRUE(inRoom(rmMethLabFloor3)) << "R does not take the wounded repo man back";
    EXPECT_TRUE(run.player.playUntil(isOnToTheCamp, framesForTheStory)) << whereabouts();
    EXPECT_TRUE(inRoom(rmScore));
}

/// Seed 155: after a run of quick deaths on the cook floor the automatic player once chose REWIND while his body
/// still lay there and pressed R as the tape came back. The ground floor forgot its visit, but he stayed where he
/// was; when he came down again with the top floor cleared, the ground floor was built anew and opened the objective
/// again, and nothing could close it. R now waits until the rewind is over, and the automatic player waits too.
TEST(WithdrawalRewind, ARewindThatMeetsARestartStillLeavesALevelThatCanBeFinished) {
    Playthrough run{withdrawal(), 155};
    run.begin(false);
    EXPECT_TRUE(run.player.playUntil(isOnToTheCamp, 3 * framesForTheLaundry)) << whereabouts();
}

/// The office has no player to carry it: random keys while Voss talks, fetches his pistol and fires.
TEST(WithdrawalMonkey, SurvivesInTheOffice) {
    Stage game{{.seed = 157}};
    game.enter(rmLodgeOffice);
    playtest::monkey(game, 2000, 0);
    EXPECT_FALSE(game.logged("no such kind"));
}

} // namespace
} // namespace palmora
