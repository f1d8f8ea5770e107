#include "assets/songs.hpp"
#include "frame/effector.hpp"
#include "game/game_test.hpp"
#include "game/playthrough/mishaps.hpp"
#include "playtest/autoplay/autoplayer.hpp"
#include "playtest/monkey.hpp"

// Sarrow's house, played by the automatic player: home from the crime scene to bed, the search, and the car to the
// card of the nightmare; and the morning after, from waking to the telephone.

namespace palmora {
namespace {

using playtest::Autoplayer;
using playtest::Stage;
using playthrough::whereabouts;

constexpr int caught = 23;
constexpr int framesForTheNight = 8'000;
constexpr int framesForTheMorning = 3'000;

bool isInControl() {
    return livingPlayer() && livingPlayer()->active;
}

struct CaughtOnEachSeed : testing::TestWithParam<unsigned> {};

/// From the street door, as the return card leaves him there, up to bed and on through the search to the nightmare.
TEST_P(CaughtOnEachSeed, ComesHomeAndGoesOnToTheNightmare) {
    Stage game({.seed = GetParam()});
    Autoplayer player(game);
    game.enter(rmCopApartment3Floor1);
    for (const Room room : {rmCopApartment3Floor2, rmCopApartment3Floor2Part2, rmCopApartment3Floor1Part2, rmScene})
        ASSERT_TRUE(player.playUntil(room, framesForTheNight)) << nameOf(room) << ": " << whereabouts();
    EXPECT_EQ(global.level, rmNightmareFloor1);
    EXPECT_EQ(global.title, "CAUGHT");
    EXPECT_EQ(global.subtitle, "23RD SCENE");
    playthrough::expectNothingMissing(game);
}

INSTANTIATE_TEST_SUITE_P(Caught, CaughtOnEachSeed, testing::Values(230U, 231U, 232U));

struct Caught : testing::Test {
    Stage game{{.seed = 233}};
    Autoplayer player{game};

    /// The nightmare is over and he is back in his bed: from the phone call on.
    void wakeUpAtHome() {
        game.enter(rmCopApartment3Floor2Part3);
        ASSERT_TRUE(game.stepUntil(isInControl, framesForTheMorning));
    }
};

TEST_F(Caught, TheChapterWithItsStoryStartsWithTheSearchAndReachesTheNightmaresCard) {
    game.chapter(caught, true);
    EXPECT_TRUE(global.storyrun);
    ASSERT_TRUE(player.playUntil(rmCopApartment3Floor2Part2, framesForTheNight));
    EXPECT_TRUE(player.playUntil(rmScene, framesForTheNight)) << whereabouts();
    EXPECT_EQ(global.level, rmNightmareFloor1);
}

TEST_F(Caught, InAStoryTheTelephoneLeadsToTheCardOfTheSonsNight) {
    game.chapter(caught, true);
    wakeUpAtHome();
    ASSERT_TRUE(player.playUntil(rmScene, framesForTheMorning)) << whereabouts();
    EXPECT_EQ(global.title, "TAKE OVER");
    EXPECT_EQ(global.subtitle, "24TH SCENE");
    EXPECT_EQ(global.level, rmSonMansionFloor1);
    EXPECT_EQ(global.currentsong, musMansion);
}

TEST_F(Caught, WithoutItsStoryTheTelephoneStartsTheGameAgain) {
    game.chapter(caught, false);
    EXPECT_FALSE(global.storyrun);
    wakeUpAtHome();
    EXPECT_TRUE(player.playUntil(rmTitle, framesForTheMorning)) << whereabouts();
}

TEST_F(Caught, ANewGameIsPlayedAsAStoryAndTheShelfWithoutItIsNot) {
    game.chapter(caught, false);
    game.enter(rmTitle);
    game.step(150);
    game.tap(Key::Z); // NEW GAME
    ASSERT_TRUE(game.until(rmIntro, 300));
    EXPECT_TRUE(global.storyrun);
    game.chapter(caught, false);
    EXPECT_FALSE(global.storyrun);
}

TEST_F(Caught, CanStillBeFinishedAfterARewindInEachRoomOfTheSearch) {
    game.chapter(caught, true);
    for (const Room room : {rmCopApartment3Floor2Part2, rmCopApartment3Floor1Part2}) {
        ASSERT_TRUE(player.playUntil([room] { return inRoom(room) && isInControl(); }, framesForTheNight))
            << whereabouts();
        playthrough::rewindFromThePause(game);
    }
    EXPECT_TRUE(player.playUntil(rmScene, framesForTheNight)) << whereabouts();
    EXPECT_EQ(global.level, rmNightmareFloor1);
}

TEST_F(Caught, SurvivesAPauseEveryFewSeconds) {
    constexpr int framesBetweenPauses = 97;
    game.enter(rmCopApartment3Floor1);
    const int pauses = playthrough::pauseEveryFewFrames(
        game, player, [] { return inRoom(rmScene); }, framesBetweenPauses, framesForTheNight / framesBetweenPauses);
    EXPECT_EQ(currentRoom(), rmScene) << whereabouts();
    EXPECT_EQ(global.level, rmNightmareFloor1);
    EXPECT_GT(pauses, 10);
}

/// Random input in each room of the house that he walks through, with the automatic player carrying the story on to
/// the next room between turns.
TEST_F(Caught, SurvivesAMonkeyInEachRoom) {
    constexpr int framesOfMonkey = 2000;
    constexpr int turn = 500;
    for (const Room room : {rmCopApartment3Floor1, rmCopApartment3Floor2, rmCopApartment3Floor2Part2,
                            rmCopApartment3Floor1Part2, rmCopApartment3Floor2Part3}) {
        SCOPED_TRACE(nameOf(room));
        if (room == rmCopApartment3Floor1 || room == rmCopApartment3Floor2Part3)
            game.enter(room);
        ASSERT_TRUE(player.playUntil([room] { return inRoom(room) && isInControl(); }, framesForTheNight))
            << whereabouts();
        for (int played = 0; played < framesOfMonkey && inRoom(room); played += turn)
            playtest::monkey(game, turn, played / turn);
    }
    EXPECT_FALSE(game.logged("no such kind"));
}

} // namespace
} // namespace palmora
