#include "assets/songs.hpp"
#include "frame/globals.hpp"
#include "game/game_test.hpp"
#include "game/playthrough/mishaps.hpp"
#include "game/story/trip_roof.hpp"
#include "playtest/autoplay/autoplayer.hpp"
#include "playtest/monkey.hpp"
#include "story/chapter25/cast_roll.hpp"

// The end of the son's trip, played by input: up the roof, through the gates, up the rainbow, the credits, and back to
// the title.

namespace palmora {
namespace {

using playtest::Autoplayer;
using playtest::Stage;
using playthrough::whereabouts;

constexpr int framesToTheRainbow = 1'200;
/// The roll's bars, six cards and the empty one standing out its time, the cast, and the fade to the title.
const int framesOfCredits = 120 + 7 * 582 + castRollFrames() + 300;

bool areTheCreditsRolling() {
    const objLSD* trip = first<objLSD>();
    return trip && trip->on;
}

bool isAtTheTitle() {
    return inRoom(rmTitle);
}

struct Roof : testing::TestWithParam<unsigned> {
    Stage game{{.seed = GetParam()}};
    Autoplayer player{game};

    void arrive(double across = 320) { ASSERT_NO_FATAL_FAILURE(arriveOnTheRoof(game, across)); }

    void expectTheCreditsToEndAtTheTitle() {
        bool named = false, cast = false;
        EXPECT_TRUE(game.stepUntil(
            [&] {
                named |= game.drewText("BRASSMOTH");
                cast |= game.drewText("KESTRUNE");
                return isAtTheTitle();
            },
            framesOfCredits))
            << whereabouts();
        EXPECT_TRUE(named);
        EXPECT_TRUE(cast);
        EXPECT_FALSE(exists<objLSD>()) << "the trip is over";
    }
};

TEST_P(Roof, TheSonClimbsTheRainbowAndTheCreditsLeadToTheTitle) {
    arrive();
    ASSERT_TRUE(player.playUntil(areTheCreditsRolling, framesToTheRainbow)) << whereabouts();
    EXPECT_EQ(global.currentsong, musGameOver);
    EXPECT_EQ(first(kindOf<objHeavensGateLeft>)->image_angle, 90);
    EXPECT_EQ(first(kindOf<objHeavensGateRight>)->image_angle, 270);
    const objPlayer* son = livingPlayer();
    ASSERT_TRUE(son);
    EXPECT_LE(son->y, -32);
    EXPECT_FALSE(son->active);
    expectTheCreditsToEndAtTheTitle();
}

/// Wherever he came up out of the hall below, he lands on open roof and finds his way to the gates.
TEST_P(Roof, IsFinishedFromAnyPlaceOfArrival) {
    for (const double across : {40.0, 180.0, 470.0, 600.0}) {
        arrive(across);
        const objPlayer* son = livingPlayer();
        ASSERT_TRUE(son);
        EXPECT_GT(son->y, 760) << across;
        EXPECT_LT(son->y, 860) << across;
        EXPECT_TRUE(player.playUntil(areTheCreditsRolling, framesToTheRainbow)) << across << ": " << whereabouts();
    }
}

TEST_P(Roof, CanBeFinishedAfterRewindingAndPausing) {
    arrive();
    playthrough::rewindFromThePause(game);
    const int pauses = playthrough::pauseEveryFewFrames(game, player, isAtTheTitle, 401, 30);
    EXPECT_TRUE(isAtTheTitle()) << whereabouts();
    EXPECT_GT(pauses, 10);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Roof, testing::Values(261U, 262U, 263U));

/// Random input on the roof, started again whenever it has found its way out.
TEST(RoofMonkey, SurvivesAMonkey) {
    constexpr int framesOfMonkey = 3000;
    constexpr int turn = 500;
    constexpr int anyFinishedChapter = 1;
    Stage game({.seed = 264});
    arriveOnTheRoof(game);
    for (int played = 0; played < framesOfMonkey; played += turn) {
        playtest::monkey(game, turn, played / turn);
        if (!inRoom(rmLSDRoof)) {
            game.chapter(anyFinishedChapter, false); // Out of the menus, wherever the keys took him.
            arriveOnTheRoof(game);
        }
    }
    EXPECT_FALSE(game.logged("no such kind"));
}

} // namespace
} // namespace palmora
