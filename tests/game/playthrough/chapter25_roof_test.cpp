#include "assets/songs.hpp"
#include "frame/globals.hpp"
#include "game/game_test.hpp"
#include "game/playthrough/fixture.hpp"
#include "game/story/trip_roof.hpp"
#include "playtest/autoplay/autoplayer.hpp"
#include "story/chapter25/cast_roll.hpp"

// The end of the son's trip, played by input: up the roof, through the gates, up the rainbow, the credits, and back to
// the title. The rest of its playthroughs are the table of chapters' row "TripRoof".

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
    playthrough::Playthrough run{playthrough::chapterNamed("TripRoof"), GetParam()};
    Stage& game = run.game;
    Autoplayer& player = run.player;

    /// As the row begins it, under the middle of the roof.
    void arrive() { ASSERT_NO_FATAL_FAILURE(run.begin(false)); }
    void arrive(double across) { ASSERT_NO_FATAL_FAILURE(arriveOnTheRoof(game, across)); }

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

INSTANTIATE_TEST_SUITE_P(Seeds, Roof, testing::Values(261U, 262U, 263U), testing::PrintToStringParamName());

} // namespace
} // namespace palmora
