#include <algorithm>
#include <functional>

#include "assets/songs.hpp"
#include "frame/globals.hpp"
#include "frame/sound.hpp"
#include "game/game_test.hpp"
#include "player/player.hpp"
#include "runtime/snapshot.hpp"
#include "story/chapter25/cast_roll.hpp"
#include "story/trip_bosses.hpp"
#include "world/trip_screen.hpp"

// The rainbow on the roof at the end of Lev's trip, its gates, and what the trip has left of him there.

namespace palmora {
namespace {

constexpr double foot = 672;
constexpr Point rainbowAt{264, 0};
constexpr Point leftHinge{264, 700}, rightHinge{376, 700};
constexpr double outOfSight = -32;

double angleOf(KindId gate) {
    return first(gate)->image_angle;
}

struct RainbowRoof : GameTest {
    objPlayer* lev = nullptr;
    objRainbow* rainbow = nullptr;
    objLSD* trip = nullptr;

    /// The roof with its gates and rainbow, the trip screen, and Lev standing there.
    void arrive(Point at) {
        for (objLSD& carried : all<objLSD>())
            carried.destroy(); // A persistent one, from the last time round.
        game.arena(640, 992, rmLSDRoof,
                   {{kindOf<objHeavensGateLeft>, leftHinge}, {kindOf<objHeavensGateRight>, rightHinge}});
        trip = &spawn<objLSD>({});
        rainbow = &spawn<objRainbow>(rainbowAt);
        rainbow->x1 = rainbowAt.x;
        rainbow->y1 = rainbowAt.y;
        rainbow->y2 = foot;
        lev = &dynamic_cast<objPlayer&>(spawn(kindOf<objSon>, at));
        scrPlaySong(musTripFight);
    }
};

TEST_F(RainbowRoof, TheGatesStayShutUntilHeIsWithin44OfItsFoot) {
    arrive({320, foot + 45});
    game.step(30);
    EXPECT_EQ(angleOf(kindOf<objHeavensGateLeft>), 0);
    EXPECT_EQ(angleOf(kindOf<objHeavensGateRight>), 0);
    EXPECT_TRUE(first(kindOf<objHeavensGateLeft>)->solid);
    EXPECT_TRUE(lev->active);

    lev->y = foot + 43;
    game.step(30);
    EXPECT_NEAR(angleOf(kindOf<objHeavensGateLeft>), 30, 1);
    EXPECT_NEAR(angleOf(kindOf<objHeavensGateRight>), 330, 1);
    EXPECT_TRUE(lev->active) << "the gates open for him; the rainbow has not taken him yet";
    EXPECT_EQ(global.currentsong, musTripFight);
}

/// His song fades with the left gate, 1 shut and 0 open, also once the rainbow has started the new one.
TEST_F(RainbowRoof, TheSongFollowsTheOpeningGate) {
    arrive({320, foot + 30});
    game.step(45);
    EXPECT_NEAR(gainOf(musTripFight), global.mvol * (1 - angleOf(kindOf<objHeavensGateLeft>) / 90), 1e-6);
    EXPECT_NEAR(gainOf(musTripFight), global.mvol / 2, 0.02);

    lev->y = foot - 1;
    game.step(20);
    EXPECT_EQ(global.currentsong, musGameOver);
    EXPECT_NEAR(gainOf(musGameOver), global.mvol * (1 - angleOf(kindOf<objHeavensGateLeft>) / 90), 1e-6);
    ASSERT_TRUE(game.stepUntil([] { return angleOf(kindOf<objHeavensGateLeft>) == 90; }, 60));
    game.step(100);
    EXPECT_NEAR(gainOf(musGameOver), global.mvol * 0.5, 0.01) << "it then swells over 200 steps";
    EXPECT_EQ(angleOf(kindOf<objHeavensGateRight>), 270);
}

/// With no one there (he has not come up yet, or a finishing move holds him) nothing opens and nothing starts.
TEST_F(RainbowRoof, WithoutAPlayerItWaits) {
    arrive({320, foot - 1});
    lev->destroy();
    game.step(120);
    EXPECT_EQ(angleOf(kindOf<objHeavensGateLeft>), 0);
    EXPECT_EQ(global.currentsong, musTripFight);
    EXPECT_FALSE(trip->on);
    EXPECT_TRUE(inRoom(rmLSDRoof));
}

TEST_F(RainbowRoof, AGateGivesWayToWhoeverStandsInIt) {
    arrive({300, foot + 40});
    game.step(5);
    Instance& gate = *first(kindOf<objHeavensGateLeft>);
    EXPECT_TRUE(gate.solid);
    lev->x = leftHinge.x + 30;
    lev->y = leftHinge.y + 4;
    game.step();
    EXPECT_FALSE(gate.solid);
    lev->x = 600;
    lev->y = foot + 40;
    game.step();
    EXPECT_TRUE(gate.solid);
}

/// Wherever he crosses its foot, it walks him up to 32 px above the room, and the credits start in the step that he
/// gets there; the song of the climb starts once.
TEST_F(RainbowRoof, TheClimbEndsAboveTheRoomAndStartsTheCreditsOnce) {
    for (const double from : {foot - 1, 300.0, 10.0}) {
        SCOPED_TRACE(from);
        arrive({320, from});
        game.step();
        EXPECT_FALSE(lev->active);
        EXPECT_EQ(lev->dir, 90);
        EXPECT_EQ(global.currentsong, musGameOver);
        ASSERT_TRUE(game.stepUntil([&] { return trip->on; }, 600));
        EXPECT_LE(lev->y, outOfSight);
        EXPECT_GT(lev->y, outOfSight - 1.5);

        scrPlaySong(musTitle);
        const double height = lev->y;
        game.step(200);
        EXPECT_EQ(global.currentsong, musTitle) << "the song of the climb is not started again";
        EXPECT_EQ(lev->y, height);
        EXPECT_GT(trip->blacky, 0) << "and the roll is not reset";
    }
}

/// After the last card has stood, the cast rises through the picture: Lev first, the hurricane last, and between them
/// the squad's two, Rooke's wife, the Wreckers' leader and the man who drove the firebug, in the order that the story
/// brings them in. Then the roof fades to the title, and the trip screen does not go with it.
TEST_F(RainbowRoof, TheRollEndsAtTheTitleWithoutTheTrip) {
    arrive({320, foot - 1});
    ASSERT_TRUE(game.stepUntil([&] { return trip->on; }, 600));
    constexpr int lastCardHasStood = 120 + 6 * 582 + 480;
    game.step(lastCardHasStood);
    EXPECT_TRUE(inRoom(rmLSDRoof));
    EXPECT_EQ(trip->cards.current, CreditCards::last);

    constexpr std::string_view inTheirTurn[] = {"LEV MARAKOV", "DEACON", "BISCUIT", "JUNE ROOKE",
                                                "MAGPIE",      "TULL",   "KESTRUNE"};
    std::vector<int> cameUp(std::size(inTheirTurn), -1);
    int frame = 0;
    ASSERT_TRUE(game.stepUntil(
        [&] {
            ++frame;
            for (std::size_t i = 0; i < std::size(inTheirTurn); ++i)
                if (cameUp[i] < 0 && game.drewText(inTheirTurn[i]))
                    cameUp[i] = frame;
            return inRoom(rmTitle);
        },
        castRollFrames() + 200));
    for (std::size_t i = 0; i < std::size(inTheirTurn); ++i)
        EXPECT_GE(cameUp[i], 0) << inTheirTurn[i] << " never came up";
    EXPECT_TRUE(std::ranges::adjacent_find(cameUp, std::greater_equal{}) == cameUp.end())
        << "they rise in the order the story meets them";
    EXPECT_FALSE(exists<objLSD>());
}

TEST(SonBroken, TwitchesNowAndThenAndLiesStillBetween) {
    playtest::Stage game;
    game.arena();
    Instance& body = spawn(kindOf<objSonBroken>, {200, 200});
    game.step();
    EXPECT_EQ(body.image_speed, 0);
    ASSERT_TRUE(game.stepUntil([&] { return body.image_speed > 0; }, 301));
    EXPECT_EQ(body.image_speed, 0.15);
    ASSERT_TRUE(game.stepUntil([&] { return body.image_speed == 0; }, 100));
    EXPECT_EQ(body.image_index, 0);
    game.step(59);
    EXPECT_EQ(body.image_speed, 0) << "at least 60 steps of rest";
    EXPECT_TRUE(game.stepUntil([&] { return body.image_speed > 0; }, 301));
}

} // namespace
} // namespace palmora
