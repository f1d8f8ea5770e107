#include "assets/songs.hpp"
#include "game/game_test.hpp"
#include "game/playthrough/fixture.hpp"
#include "playtest/monkey.hpp"

// Sarrow's house: home from the crime scene to bed, the search, and the car to the card of the nightmare; and the
// morning after, from waking to the telephone. Its playthroughs are the table of chapters' rows "ComingHome" and
// "Caught"; here, the morning after, a rewind in each room of the search and random keys in each room.

namespace palmora {
namespace {

using playthrough::whereabouts;

constexpr int framesForTheNight = 8'000;
constexpr int framesForTheMorning = 3'000;

bool isInControl() {
    return livingPlayer() && livingPlayer()->active;
}

struct Caught : testing::Test {
    playthrough::Playthrough run{playthrough::chapterNamed("Caught"), 233};
    playtest::Stage& game = run.game;
    playtest::Autoplayer& player = run.player;

    /// The nightmare is over and he is back in his bed: from the phone call on.
    void wakeUpAtHome() {
        game.enter(rmCopApartment3Floor2Part3);
        ASSERT_TRUE(game.stepUntil(isInControl, framesForTheMorning));
    }
};

TEST_F(Caught, InAStoryTheTelephoneLeadsToTheCardOfTheSonsNight) {
    run.begin(true);
    wakeUpAtHome();
    ASSERT_TRUE(player.playUntil(rmScene, framesForTheMorning)) << whereabouts();
    EXPECT_EQ(global.title, "TAKE OVER");
    EXPECT_EQ(global.subtitle, "24TH SCENE");
    EXPECT_EQ(global.level, rmSonMansionFloor1);
    EXPECT_EQ(global.currentsong, musMansion);
}

TEST_F(Caught, WithoutItsStoryTheTelephoneStartsTheGameAgain) {
    run.begin(false);
    EXPECT_FALSE(global.storyrun);
    wakeUpAtHome();
    EXPECT_TRUE(player.playUntil(rmTitle, framesForTheMorning)) << whereabouts();
}

TEST_F(Caught, ANewGameIsPlayedAsAStoryAndTheShelfWithoutItIsNot) {
    run.begin(false);
    game.enter(rmTitle);
    game.step(150);
    game.tap(Key::Z); // NEW GAME
    ASSERT_TRUE(game.until(rmIntro, 300));
    EXPECT_TRUE(global.storyrun);
    run.begin(false);
    EXPECT_FALSE(global.storyrun);
}

TEST_F(Caught, CanStillBeFinishedAfterARewindInEachRoomOfTheSearch) {
    run.begin(true);
    for (const Room room : {rmCopApartment3Floor2Part2, rmCopApartment3Floor1Part2}) {
        ASSERT_TRUE(player.playUntil([room] { return inRoom(room) && isInControl(); }, framesForTheNight))
            << whereabouts();
        playthrough::rewindFromThePause(game);
    }
    EXPECT_TRUE(player.playUntil(rmScene, framesForTheNight)) << whereabouts();
    EXPECT_EQ(global.level, rmNightmareFloor1);
}

/// Random input in each room of the house that he walks through, with the automatic player carrying the story on to
/// the next room between turns; he is put back at the street door and in bed, where the story brings him.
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
