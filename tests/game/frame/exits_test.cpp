/*
 * Walks or places the player at the ways out of a floor and checks when they let him through,
 * where he arrives and that he can be played again there. Most tests build a start floor and a
 * goal floor, let game.until or walk report whether the goal came within a number of steps, and
 * finish with expectInControl. A false result is often the one wanted: the exit is blocked, he is
 * dead, or he has only just arrived.
 */
#include "assets/figures.hpp"
#include "assets/songs.hpp"
#include "frame/exits.hpp"
#include "game/frame/frame_test.hpp"

namespace palmora {
namespace {

struct Exits : FrameTest {
    static constexpr Room here = rmLevelTest;
    static constexpr Room there = rmDiner;

    /// The player stands left of an exit that leads on to the right.
    objNextroom& floorWithExit() {
        // The goal gets a controller but no player, so one found there later was carried over.
        defineFloor(there);
        enterFloor(here, {cop({300, 240})});
        auto& exit = spawn<objNextroom>({330, 240});
        exit.nextroom = there;
        exit.addx = 2;
        exit.movex = -200;
        game.step(3);
        return exit;
    }

    /// The player stands in front of its doors.
    Instance& floorWithLift(KindId kind = kindOf<objElevator>, Point start = {136, 200}) {
        defineFloor(there, {{kind, {100, 100}}});
        enterFloor(here, {{kind, {100, 100}}, cop(start)});
        set(*first(kind), "nextroom", toJson(there));
        game.step(40);
        return *first(kind);
    }

    // Holds the key until the goal is reached or the frames run out, and releases it either way so
    // that it can't push him on in later steps.
    bool walk(Key key, Room goal, int frames = 240) {
        game.hold(key);
        const bool arrived = game.until(goal, frames);
        game.release(key);
        return arrived;
    }

    // An exit takes control from him while it carries him. After arrival there must be one player,
    // active again, and no longer persistent, or he would follow into rooms that place their own.
    void expectInControl() {
        game.step(2);
        ASSERT_EQ(count<objPlayer>(), 1);
        EXPECT_TRUE(player().active);
        EXPECT_FALSE(player().persistent);
    }
};

TEST_F(Exits, AnExitIsAWallUntilTheFloorIsClearAndThenCarriesThePlayer) {
    floorWithExit();
    // A single living enemy keeps the floor from being clear, and the exit then stops him like a
    // wall.
    spawn(kindOf<objEnemy>, {600, 440});
    EXPECT_FALSE(walk(Key::D, there, 40));
    EXPECT_LT(player().x, 322);

    destroyAll<objEnemy>();
    ASSERT_TRUE(walk(Key::D, there));
    // Starting near 316, he is moved on by addx, 2 a step for about 12 steps, then set 200 back by
    // movex: about 140.
    EXPECT_NEAR(player().x, 316 + 2 * 12 - 200, 4);
    expectInControl();
}

TEST_F(Exits, APauseAtAnyStepOfTheWayOutLosesNothing) {
    floorWithExit();
    // Set next to the exit instead of walking there, so each round starts from the same place and
    // the arrivals can be compared exactly.
    player().x = 320;
    ASSERT_TRUE(game.until(there, 20));
    // Where an undisturbed passage ends; every paused one must end at this very point.
    const Point arrival = player().position();

    for (int delay = 0; delay < 16; ++delay) {
        SCOPED_TRACE(delay);
        game.step(2);
        // Removes the player of the round before, so that the new floor has just its own.
        destroyAll<objPlayer>();
        floorWithExit();
        player().x = 320;
        game.step(delay);
        pauseAndResume();
        ASSERT_TRUE(game.until(there, 20));
        expectInControl();
        EXPECT_EQ(player().position(), arrival);
    }
}

TEST_F(Exits, APlayerWhoArrivesInsideAnExitMustLeaveItFirst) {
    objNextroom& exit = floorWithExit();
    player().x = 330;
    // Run again by hand, now that he stands inside, so the exit takes him for someone who arrived
    // there.
    exit.roomStart();
    game.step(30);
    EXPECT_EQ(currentRoom(), here);
    player().x = 300;
    // One step outside lets the exit notice that he has left; from then on it takes him.
    game.step();
    EXPECT_TRUE(walk(Key::D, there));
}

TEST_F(Exits, NoExitTakesABody) {
    floorWithExit();
    killPlayer();
    // After killPlayer, player() returns the body, so this lays the body in the exit.
    player().x = 330;
    EXPECT_FALSE(game.until(there, 30));

    floorWithLift();
    killPlayer();
    player().moveTo({125, 125});
    EXPECT_FALSE(game.until(there, 120));

    enterFloor(here, {{kindOf<objSubwayExit>, {}}, {kindOf<objCaveOpening>, {}}, {kindOf<objPlayerDead>, {99, -5}}});
    EXPECT_FALSE(isLeavingRoom());
    EXPECT_EQ(currentRoom(), here);
}

TEST_F(Exits, InACustomLevelOnlyAFloorThatExistsIsEntered) {
    objNextroom& exit = floorWithExit();
    global.editor = true;
    global.editor_level_floors = {here, there};
    // The list has floors 0 and 1, so -1 and 2 lie just outside it at either end. nextroom still
    // names a real room, and he must not be taken there.
    for (const int missing : {-1, 2}) {
        exit.nextfloor = missing;
        EXPECT_FALSE(walk(Key::D, there, 40));
        EXPECT_TRUE(player().active);
    }
    exit.nextfloor = 1;
    EXPECT_TRUE(walk(Key::D, there));
    EXPECT_EQ(global.current_floor, 1);
}

TEST_F(Exits, ALiftCarriesOnceEvenThroughAPause) {
    const struct {
        KindId kind;
        Point start;
        Key in;
    } lifts[] = {
        {kindOf<objElevator>, {136, 200}, Key::W},
        {kindOf<objEditorElevator>, {136, 200}, Key::W},
        {kindOf<objBigElevator>, {165, 70}, Key::S},
    };
    for (const auto& [kind, start, in] : lifts) {
        SCOPED_TRACE(nameOf(kind));
        destroyAll<objPlayer>();
        floorWithLift(kind, start);
        EXPECT_FALSE(walk(in, there, 40));
        // Forty frames are too few to arrive, but the lift already has him, so the pause falls in
        // the middle of the ride.
        ASSERT_FALSE(player().active);
        pauseAndResume();
        ASSERT_TRUE(game.until(there, 90));

        set(*first(kind), "nextroom", toJson(here));
        // He arrives standing in the lift there, which now leads back; it must not take him again
        // by itself.
        EXPECT_FALSE(game.until(here, 120));
        expectInControl();
    }
}

TEST_F(Exits, LiftDoorsShutForEnemiesButNotOnThePlayer) {
    const Instance& lift = floorWithLift();
    spawn(kindOf<objEnemy>, {600, 440});
    // The doors are open by now, as the floor had no enemy until the line above. At 168 he stands
    // in their way and they must not close into him; back at 200, they shut.
    player().y = 168;
    game.step(70);
    EXPECT_FALSE(lift.overlaps(player()));
    player().y = 200;
    game.step(60);
    EXPECT_EQ(lift.image_index, 0);
}

TEST_F(Exits, ABorderWithoutALimitLetsThePlayerCrossOnlyToTheRight) {
    enterFloor(here, {{kindOf<objVBorder>, {330, 224}}, cop({300, 240})});
    // No exit leads to there, so these calls just hold the key for 30 and then 60 frames.
    walk(Key::D, there, 30);
    walk(Key::A, there, 60);
    EXPECT_GT(player().x, 338);
    global.done = true;
    game.step();
    EXPECT_FALSE(exists<objVBorder>());
}

TEST_F(Exits, OpenAreasAreCrossedAtTheirLinkedEdges) {
    const Placement night{kindOf<objBackgroundTropicalNight>, {}};
    // One start point near each edge. He leaves the floor above at the bottom, so he must arrive
    // at the upper one, at its x of 300 and not his own 320.
    defineFloor(rmJunglePlace3, {night, {kindOf<objStartPoint>, {300, 20}}, {kindOf<objStartPoint>, {300, 460}}});
    enterFloor(rmJungle4, {night, cop({320, 470}), bystander({20, 20})});
    // Just past the bottom edge at 480, yet with an enemy alive nothing happens.
    player().y = 481;
    EXPECT_FALSE(game.until(rmJunglePlace3, 3));

    destroyAll<objEnemy>();
    ASSERT_TRUE(walk(Key::S, rmJunglePlace3, 10));
    EXPECT_EQ(player().position(), (Point{300, 20}));
    expectInControl();

    player().y = -1;
    ASSERT_TRUE(walk(Key::W, rmScore));
    EXPECT_FALSE(exists<objPlayer>());
    EXPECT_EQ(global.level, rmEndCamp1);
    EXPECT_TRUE(isPlaying(musScoreScreen));
}

TEST_F(Exits, TheSewerIsEnteredByAKickAndLeftByTheLadder) {
    const Point hole{100, 100};
    // Defined by hand because defineFloor makes rooms 480 high, and the ladder stands at y 732.
    defineRoom(rmSewersFloor1,
               {.width = 800,
                .height = 800,
                .instances = {{kindOf<objSewerLadder>, hole + Point{300, 632}}, {kindOf<objEffector>, {}}}});
    enterFloor(
        rmSewersEntrance,
        {{kindOf<objSewerEntrance>, hole}, {kindOf<objSewerGrateKick>, hole}, {kindOf<objPlayerTiger>, {140, 100}}});
    ASSERT_TRUE(walk(Key::A, rmSewersFloor1));
    EXPECT_TRUE(isPlaying(musSewer));
    expectInControl();
    EXPECT_EQ(player().sprite_index, sprTigerWalkUnarmed);
    // He arrives at the ladder and must not be taken back up until he walks to it.
    EXPECT_FALSE(game.until(rmSewersEntrance, 60));

    ASSERT_TRUE(walk(Key::D, rmSewersEntrance));
    game.step(40);
    expectInControl();
    EXPECT_EQ(player().sprite_index, sprTigerWalkUnarmed);
    // The grate is still where the kick sent it, so the entrance kept its state while he was
    // below.
    EXPECT_LT(first(kindOf<objSewerGrateKick>)->x, hole.x - 10);
}

TEST_F(Exits, TheCaveFadesOutSlowly) {
    defineFloor(rmPowerPlantOutro);
    enterFloor(here, {{kindOf<objCaveOpening>, {}}, cop()});
    player().y = -1;
    // At least 119 and at most 124 steps, where a plain fade takes 13.
    EXPECT_FALSE(game.until(rmPowerPlantOutro, 118));
    EXPECT_TRUE(game.until(rmPowerPlantOutro, 6));
}

} // namespace
} // namespace palmora
