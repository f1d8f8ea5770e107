/*
 * Plays the den's boss encounter through simulated keys, clicks and steps, and checks what the
 * room holds afterwards. The fixture enters the den through the previous floor's exit, and its
 * helpers build on one another: walking west wakes the head, sitting out the head yields the
 * tiger, and awaiting the tiger stops at its first visible step. Later counts of steps and pixels
 * start from that point, so a change to a helper's stopping step shifts them. The tests then cover
 * the exits, the head's scene, the timing of the saving click, and death and restart.
 */
#include "assets/chapter25.hpp"
#include "assets/figures.hpp"
#include "assets/sounds.hpp"
#include "frame/effector.hpp"
#include "frame/exits.hpp"
#include "frame/globals.hpp"
#include "game/game_test.hpp"
#include "game/story/tigers_den.hpp"
#include "player/death.hpp"
#include "runtime/room.hpp"
#include "story/chapter25/tiger.hpp"
#include "world/backgrounds.hpp"

#include <cmath>

// The tiger's den, entered as from the floor before it.

namespace palmora {
namespace {

constexpr double headsLine = 272;
// An x he cannot reach, so a walk with this default ends when the head takes control of him or the
// step limit runs out.
constexpr double allTheWay = -1e9;
constexpr int hiddenFor = 120;
constexpr int stepsToShowWhole = 10;
// Counts the step of the click itself as the first.
constexpr int stepsToBurnAway = 50;

using Head = objTigerHead;

struct TigerBoss : GameTest {
    // These three look the instance up afresh on each call and give null once it is gone, so tests
    // can use them as conditions while figures are destroyed and replaced.
    objPlayer* son() { return livingPlayer(); }
    Head* head() { return first<Head>(); }
    objTigerAttack* tiger() { return first<objTigerAttack>(); }

    // A fatal failure during arrival also fails the set-up, and GoogleTest then skips the test
    // body, which relies on a living son in the den.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(arriveInTheTigersDen(game)); }

    /// Walks him west by the keys until the head has him, or he is that far in.
    void walkIn(double asFarAs = allTheWay) {
        game.hold(Key::A);
        game.stepUntil([&] { return !son()->active || son()->x <= asFarAs; }, 600);
        game.release(Key::A);
    }

    /// Through the head's coming, to the step in which the tiger is made.
    void sitOutTheHead() {
        walkIn();
        ASSERT_TRUE(game.stepUntil([&] { return tiger() != nullptr; }, 400));
    }

    /// On to its first visible step.
    void awaitTheTiger() {
        sitOutTheHead();
        // The five extra steps are slack on the hidden time. Stopping at the first step with any
        // alpha makes this visible step number one for the counts below.
        ASSERT_TRUE(game.stepUntil([&] { return tiger()->image_alpha > 0; }, hiddenFor + 5));
    }

    static bool anyWayOpen() {
        for (const objNextroom& zone : all<objNextroom>())
            if (zone.active)
                return true;
        return false;
    }

    // Gives null when no exit leads to that room, so a test has to check the result before reading
    // the shift.
    const objNextroom* zoneTo(Room room) {
        for (const objNextroom& zone : all<objNextroom>())
            if (zone.destination() == room)
                return &zone;
        return nullptr;
    }
};

TEST_F(TigerBoss, TheWayBackLeadsToTheFloorBeforeAndTheWayOnToTheNext) {
    struct Way {
        Room to;
        Point shift;
        double walk;
    };
    // The way back undoes the shift that brought him in from the floor before.
    const Way ways[] = {{rmLSDFloor3, {-1280, 64}, 1}, {rmLSDFloor4, {608, 384}, -1}};
    for (const Way& way : ways) {
        const objNextroom* zone = zoneTo(way.to);
        ASSERT_TRUE(zone) << nameOf(way.to);
        // From the arrival point (1300, 272), a shift of (-1280, 64) gives (20, 336), which is
        // where the entry helper spawns him before carrying him over.
        EXPECT_EQ(Point(zone->movex, zone->movey), way.shift) << nameOf(way.to);
        EXPECT_EQ(zone->addx, way.walk) << nameOf(way.to);
        EXPECT_EQ(zone->addy, 0) << nameOf(way.to);
    }
    EXPECT_EQ(count<objNextroom>(), 2);
    for (const Instance& wall : all(kindOf<objEditorWallH>))
        EXPECT_EQ(wall.depth, 0) << "the walls across the den lie under its figures";
}

TEST_F(TigerBoss, TheHeadWaitsUnseenUntilHeIsWithinReachAndThenHoldsHimTurningHimToIt) {
    const double waitsAt = head()->x;
    // Stops him 20 px short of the head's reach, leaving room for the last step of his walk to
    // overshoot without waking it.
    walkIn(waitsAt + Head::reach + 20);
    game.step(30);
    EXPECT_EQ(head()->state, Head::State::Waiting);
    EXPECT_EQ(head()->image_alpha, 0);
    EXPECT_TRUE(son()->active);

    game.pointAt({1400, headsLine}); // Looking back the way he came.
    walkIn();
    EXPECT_LT(son()->x, waitsAt + Head::reach);
    EXPECT_FALSE(son()->active);
    EXPECT_FALSE(son()->aimon);
    double facing = son()->dir;
    // The remainder gives the shortest signed turn, so going from 350 to 0 counts as 10 and not as
    // -350. A half turn at ten degrees a step takes about 18 steps, which fits into 30.
    for (int turning = 0; turning < 30; ++turning) {
        game.step();
        // Ten degrees a step, but for the degree next to north that the turn rounds to it.
        EXPECT_LE(std::abs(std::remainder(son()->dir - facing, 360.0)), 11) << turning;
        facing = son()->dir;
    }
    EXPECT_NEAR(son()->dir, 180, 1e-5);
}

TEST_F(TigerBoss, ItSlidesOutOfTheDarkRoarsShakingTheRoomSwellsAndLetsHimGo) {
    const Point waitsAt = head()->position();
    walkIn();
    double x = head()->x;
    while (head()->state == Head::State::SlidingIn) {
        ASSERT_LT(head()->x, Head::stopsAt + 1) << "it slides as far as x 112 and no further";
        game.step();
        // The step that ends the slide may cover less than 2 px, so it is excused by the change of
        // state.
        EXPECT_TRUE(head()->x == x + 2 || head()->state != Head::State::SlidingIn);
        x = head()->x;
    }
    EXPECT_EQ(head()->position(), Point(Head::stopsAt, waitsAt.y));
    EXPECT_EQ(head()->image_alpha, 1);
    EXPECT_EQ(game.timesPlayed(sndLSDTigerRoar), 0);

    // Shake and lightning may peak for only part of the roar, so they are gathered over the loop
    // and checked after it.
    bool shook = false, flashed = false;
    while (head()->state == Head::State::Roaring) {
        game.step();
        shook |= global.shake >= 7;
        if (const objNewBGTiger* sky = first<objNewBGTiger>())
            flashed |= sky->thunder > 0.9;
        EXPECT_FALSE(son()->active);
    }
    EXPECT_TRUE(shook);
    EXPECT_TRUE(flashed);
    EXPECT_EQ(game.timesPlayed(sndLSDTigerRoar), 1) << "one roar, however long the jaws stay open";
    EXPECT_NEAR(head()->image_index, 17, 1e-5);

    ASSERT_TRUE(game.stepUntil([&] { return !head(); }, 30));
    EXPECT_TRUE(son()->active);
    EXPECT_TRUE(son()->aimon);
    ASSERT_TRUE(tiger());
    EXPECT_EQ(tiger()->position(), Point(0, headsLine));
    EXPECT_EQ(tiger()->image_alpha, 0);
}

TEST_F(TigerBoss, NeitherWayOutOpensBeforeTheTigerIsThrownBack) {
    game.step(2); // The exits' own set-up.
    for (int step = 0; step < 60; ++step) {
        game.step();
        EXPECT_FALSE(anyWayOpen()) << step;
    }
    // He walks back east, the way he came in, and is held at the passage's end.
    game.hold(Key::D);
    game.step(200);
    game.release(Key::D);
    EXPECT_TRUE(inRoom(rmTigersDen));
    // Being in the den is not enough by itself, since a departure could already be under way.
    EXPECT_FALSE(isLeavingRoom());
    sitOutTheHead();
    EXPECT_FALSE(anyWayOpen());
}

TEST_F(TigerBoss, OnlyAClickOnceItShowsWholeThrowsItBackAndThenTheWayOnIsOpen) {
    awaitTheTiger();
    // Nine steps into the light a click does nothing, and it runs on at 12 px a step.
    for (int step = 1; step < stepsToShowWhole; ++step) {
        game.tap(Key::MouseLeft);
        EXPECT_FALSE(tiger()->dead) << step;
    }
    // The first visible step had already brought it to x 12, and nine taps of one step each add
    // 108, making 120.
    EXPECT_EQ(tiger()->x, 12 * stepsToShowWhole);
    EXPECT_TRUE(exists<objInvisibleWallV>());
    EXPECT_FALSE(zoneTo(rmLSDFloor4)->active) << "nobody leaves while it stands";

    game.tap(Key::MouseLeft);
    ASSERT_TRUE(tiger()->dead);
    EXPECT_EQ(game.timesPlayed(sndLSDTigerDie), 1);
    const double thrownFrom = tiger()->x;
    game.tap(Key::MouseLeft);
    EXPECT_EQ(game.timesPlayed(sndLSDTigerDie), 1) << "it dies once";

    ASSERT_TRUE(game.stepUntil([&] { return !tiger(); }, stepsToBurnAway));
    EXPECT_FALSE(exists<objInvisibleWallV>());
    ASSERT_TRUE(son());
    EXPECT_GT(thrownFrom, 0);
    // The exits get a few steps to notice that the tiger is gone before they are expected to be
    // open.
    game.step(3);
    EXPECT_TRUE(zoneTo(rmLSDFloor4)->active);
    EXPECT_TRUE(zoneTo(rmLSDFloor3)->active);
}

TEST_F(TigerBoss, ThrownBackItSlowsToAStopAsItBurnsAway) {
    awaitTheTiger();
    game.step(stepsToShowWhole);
    const double clickedAt = tiger()->x;
    game.tap(Key::MouseLeft);
    ASSERT_TRUE(tiger()->dead);
    EXPECT_NEAR(tiger()->x, clickedAt + 9.8, 1e-5) << "thrown back in the step of the click";
    double x = tiger()->x, lastGain = 9.8;
    int steps = 1;
    while (tiger()) {
        // Read before stepping, because the step may destroy the tiger.
        const double shake = tiger()->shake;
        game.step();
        ++steps;
        if (!tiger())
            break;
        const double gain = tiger()->x - x;
        EXPECT_NEAR(tiger()->shake, shake + 0.2, 1e-5);
        // With shake at 0.2 after the click, the next step raises it to 0.4 and moves the tiger
        // 9.6 px. By step 50 shake would be 10 and the gain zero, which is when it vanishes.
        EXPECT_NEAR(gain, 10 - tiger()->shake, 1e-5);
        EXPECT_LE(gain, lastGain);
        lastGain = gain;
        x = tiger()->x;
    }
    EXPECT_EQ(steps, stepsToBurnAway);
}

TEST_F(TigerBoss, HeHasAFairWindowToClickWhereItLetsHimGo) {
    // The barrier keeps him from meeting it any sooner: pressing on west, he stands where he stood when it held him.
    awaitTheTiger();
    game.hold(Key::A);
    int visible = 1;
    // It kills from 60 px away, so 72 leaves one 12 px step before the catch. The test for a
    // living son comes first because he may be gone.
    while (son() && tiger()->x < son()->x - 72) {
        game.step();
        ++visible;
    }
    game.release(Key::A);
    // The steps in which a click still does nothing are taken off. If he stood at x 400, the tiger
    // would pass 328 on visible step 28, leaving a window of 18.
    const int window = visible - stepsToShowWhole;
    EXPECT_GE(window, 12) << "steps in which a click saves him";
    EXPECT_GT(son()->x, 352 + 8) << "kept east of the barrier";
}

TEST_F(TigerBoss, TooSlowAndItTearsHimApartWhereHeStandsButCanStillBeThrownBackAfter) {
    awaitTheTiger();
    ASSERT_TRUE(game.stepUntil([&] { return !son(); }, 60)) << "it catches up at 12 px a step";
    const objPlayerDead* remains = first<objPlayerDead>();
    ASSERT_TRUE(remains);
    EXPECT_FALSE(remains->visible);
    EXPECT_EQ(remains->sprite_index, sprSonDeadExplode);
    EXPECT_NEAR(tiger()->x, remains->x - 60, 1e-5);
    EXPECT_TRUE(tiger()->killed);

    ASSERT_TRUE(game.stepUntil([&] { return tiger()->blood; }, 20));
    EXPECT_EQ(count(kindOf<objBrains>), 24);
    EXPECT_EQ(count(kindOf<objIntestine>), 16);
    EXPECT_GT(global.shake, 11);
    ASSERT_TRUE(game.stepUntil([&] { return atLeast(tiger()->image_index, 25); }, 120));
    // Twenty further steps show that the animation holds on this frame instead of running on or
    // looping.
    game.step(20);
    EXPECT_NEAR(tiger()->image_index, 25, 1e-5);
    EXPECT_NEAR(tiger()->index, 5, 1e-5) << "its jaws wide open";
    EXPECT_EQ(count(kindOf<objIntestine>), 16) << "it bursts once";

    game.tap(Key::MouseLeft);
    EXPECT_TRUE(tiger()->dead);
    ASSERT_TRUE(game.stepUntil([&] { return !tiger(); }, stepsToBurnAway + 1));
    EXPECT_FALSE(exists<objInvisibleWallV>());
    game.step(60);
    EXPECT_EQ(currentRoom(), rmTigersDen) << "from his body there is only the restart";

    game.tap(Key::R);
    ASSERT_TRUE(game.stepUntil([&] { return son() != nullptr; }, 100));
    EXPECT_EQ(currentRoom(), rmTigersDen);
    // The restart has to rebuild the whole encounter: the head waits again, and the barrier that
    // went with the tiger is back.
    ASSERT_TRUE(head());
    EXPECT_EQ(head()->state, Head::State::Waiting);
    EXPECT_TRUE(exists<objInvisibleWallV>());
}

TEST_F(TigerBoss, WithNobodyLeftInTheRoomItHoldsWhereItIs) {
    awaitTheTiger();
    destroyAll<objPlayer>(); // Not even a body, as while a scene has taken him.
    const Point at = tiger()->position();
    game.step(30);
    EXPECT_EQ(tiger()->position(), at);
    EXPECT_FALSE(tiger()->killed);
    // The fade-in finishes although the tiger has no one to run at, so only its movement depends
    // on a player.
    EXPECT_EQ(tiger()->image_alpha, 1);
}

TEST_F(TigerBoss, TheTigerBeyondTheGlassWalksDownAndComesRoundAgain) {
    objTigerBoss* walker = first<objTigerBoss>();
    ASSERT_TRUE(walker);
    EXPECT_NEAR(walker->image_speed, 0.15, 1e-5);
    const double from = walker->y;
    game.step(10);
    EXPECT_NEAR(walker->y, from + 10, 1e-5);
    // Half a pixel short of the limit, one step carries it past without wrapping. The following
    // step first puts it at -64 and then walks its usual pixel, hence -63.
    walker->y = roomWidth() - 0.5; // Beyond the room's foot, which is nearer.
    game.step();
    EXPECT_NEAR(walker->y, roomWidth() + 0.5, 1e-5);
    game.step();
    EXPECT_NEAR(walker->y, -64 + 1, 1e-5);
}

} // namespace
} // namespace palmora
