#include "frame/effector.hpp"
#include "game/game_test.hpp"
#include "game/playthrough/mishaps.hpp"
#include "player/death.hpp"
#include "playtest/autoplay/autoplayer.hpp"
#include "playtest/monkey.hpp"

// The repo man's last job, played by the automatic player from the chapter select: the telephone in his flat, the
// truck from his block to the Lodge's shelter, the laundry's three floors, and then either the drag off the top floor
// or the van, the score screen and Voss's office. Both ways end where the story goes on to the camp.

namespace palmora {
namespace {

using playtest::Autoplayer;
using playtest::Stage;
using playthrough::whereabouts;

constexpr int withdrawal = 15;
constexpr int framesForTheStory = 12'000;
constexpr int framesForTheLaundry = 60'000;

/// The story has left for the camp: by the score screen after the drag, or by the cut out of the office.
bool isOnToTheCamp() {
    if (inRoom(rmCamp3Night) || (inRoom(rmScore) && global.level == rmCamp3Night))
        return true;
    const objEffector* controller = effector();
    return inRoom(rmLodgeOffice) && controller && controller->next && controller->nextroom == rmCamp3Night;
}

constexpr Room floors[] = {rmMethLabFloor1, rmMethLabFloor2, rmMethLabFloor3};

struct Withdrawal : testing::TestWithParam<unsigned> {
    Stage game{{.seed = GetParam()}};
    Autoplayer player{game};

    void finish() {
        EXPECT_TRUE(player.playUntil(isOnToTheCamp, framesForTheLaundry)) << whereabouts();
        playthrough::expectNothingMissing(game);
    }
};

TEST_P(Withdrawal, IsPlayedThroughWithItsStory) {
    game.chapter(withdrawal, true);
    for (const Room room : {rmCobraApartment2, rmCobraApartmentExit2, rmLodgeCobra, rmScene, rmMethLabFloor1})
        ASSERT_TRUE(player.playUntil(room, framesForTheStory)) << nameOf(room) << ": " << whereabouts();
    EXPECT_EQ(global.level, rmMethLabFloor1);
    finish();
}

TEST_P(Withdrawal, IsPlayedThroughWithoutItsStory) {
    game.chapter(withdrawal, false);
    ASSERT_TRUE(player.playUntil(rmMethLabFloor1, framesForTheStory)) << whereabouts();
    finish();
}

INSTANTIATE_TEST_SUITE_P(Seeds, Withdrawal, testing::Values(151U, 152U, 154U));

/// A death on the top floor ends the level with the drag, so the van and the office are played on the first of a few
/// seeds on which he lives through it.
TEST(WithdrawalOffice, TheVanAndTheOfficeFollowATopFloorHeLivesThrough) {
    bool survived = false;
    for (const unsigned seed : {153U, 154U, 156U, 157U}) {
        if (survived)
            break;
        Stage game{{.seed = seed}};
        Autoplayer player{game};
        SCOPED_TRACE(seed);
        game.chapter(withdrawal, false);
        ASSERT_TRUE(player.playUntil(rmMethLabFloor3, framesForTheLaundry)) << whereabouts();
        ASSERT_TRUE(player.playUntil(rmScore, framesForTheLaundry)) << whereabouts();
        survived = global.level == rmLodgeOffice;
        if (!survived)
            continue;
        ASSERT_TRUE(player.playUntil(rmLodgeOffice, framesForTheStory)) << whereabouts();
        EXPECT_TRUE(player.playUntil(isOnToTheCamp, framesForTheStory)) << whereabouts();
    }
    EXPECT_TRUE(survived) << "he fell on the top floor on every seed";
}

/// Plays on to the camp, and does the mishap once on each floor. A death on the top floor is not undone: he is
/// dragged away and the story goes on to the camp, so the mishap there is only done by the floors below.
void onEveryFloor(Autoplayer& player, const std::function<void()>& mishap, int frames = framesForTheLaundry) {
    const std::vector<Room> reached = playthrough::onEveryFloor(player, isOnToTheCamp, frames, mishap);
    EXPECT_EQ(reached, std::vector<Room>(std::begin(floors), std::end(floors))) << whereabouts();
    EXPECT_TRUE(isOnToTheCamp()) << whereabouts();
}

struct WithdrawalMishaps : testing::Test {
    Stage game{{.seed = 155}};
    Autoplayer player{game};
};

TEST_F(WithdrawalMishaps, CanBeFinishedAfterDyingOnEveryFloor) {
    game.chapter(withdrawal, false);
    onEveryFloor(player, [&] {
        if (!inRoom(rmMethLabFloor3))
            playthrough::dieAndRestart(player);
    });
}

TEST_F(WithdrawalMishaps, ADeathOnTheTopFloorIsDraggedOffToTheCamp) {
    game.chapter(withdrawal, false);
    ASSERT_TRUE(player.playUntil(rmMethLabFloor3, framesForTheLaundry)) << whereabouts();
    ASSERT_TRUE(player.playUntil([] { return livingPlayer() && livingPlayer()->active; }, 600));
    scrPlayerDieShot(*livingPlayer(), 0, 1);
    game.tap(Key::R);
    game.step(30);
    EXPECT_TRUE(inRoom(rmMethLabFloor3)) << "R does not take the wounded repo man back";
    EXPECT_TRUE(player.playUntil(isOnToTheCamp, framesForTheStory)) << whereabouts();
    EXPECT_TRUE(inRoom(rmScore));
}

/// The level's checkpoint lies on the ground floor, so each rewind walks him back up from there.
TEST_F(WithdrawalMishaps, CanBeFinishedAfterRewindingOnEveryFloor) {
    game.chapter(withdrawal, true);
    onEveryFloor(
        player, [&] { playthrough::rewindFromThePause(game); }, 3 * framesForTheLaundry);
}

TEST(WithdrawalPauses, SurvivesAPauseEveryFewSeconds) {
    constexpr int framesBetweenPauses = 173;
    Stage game{{.seed = 158}};
    Autoplayer player{game};
    game.chapter(withdrawal, true);
    const int pauses = playthrough::pauseEveryFewFrames(game, player, isOnToTheCamp, framesBetweenPauses,
                                                        framesForTheLaundry / framesBetweenPauses);
    EXPECT_TRUE(isOnToTheCamp()) << whereabouts();
    EXPECT_GT(pauses, 10);
}

/// Seed 155: after a run of quick deaths on the cook floor the automatic player once chose REWIND while his body
/// still lay there and pressed R as the tape came back. The ground floor forgot its visit, but he stayed where he
/// was; when he came down again with the top floor cleared, the ground floor was built anew and opened the objective
/// again, and nothing could close it. R now waits until the rewind is over, and the automatic player waits too.
TEST(WithdrawalRewind, ARewindThatMeetsARestartStillLeavesALevelThatCanBeFinished) {
    Stage game{{.seed = 155}};
    Autoplayer player{game};
    game.chapter(withdrawal, false);
    EXPECT_TRUE(player.playUntil(isOnToTheCamp, 3 * framesForTheLaundry)) << whereabouts();
}

/// Random input in each room of the chapter, carried back by the automatic player between turns. Each room has a
/// game of its own, so that nothing the keys left behind in one room is found in the next.
TEST(WithdrawalMonkey, SurvivesInEachRoom) {
    constexpr int framesOfMonkey = 2000;
    constexpr int turn = 500;
    for (const Room room :
         {rmCobraApartment2, rmCobraApartmentExit2, rmLodgeCobra, rmMethLabFloor1, rmMethLabFloor2, rmMethLabFloor3}) {
        Stage game{{.seed = 156}}; // It also names the rooms, so it comes before the trace.
        Autoplayer player{game};
        SCOPED_TRACE(nameOf(room));
        game.chapter(withdrawal, true);
        ASSERT_TRUE(player.playUntil(room, framesForTheLaundry)) << whereabouts();
        for (int played = 0; played < framesOfMonkey; played += turn) {
            playtest::monkey(game, turn, played / turn);
            if (!inRoom(room) && !isOnToTheCamp())
                player.playUntil(room, 4 * turn);
        }
        EXPECT_FALSE(game.logged("no such kind"));
    }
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
