/*
 * Checks what enemies see and hear and how they plan a walk, mostly by calling the functions
 * directly and reading the Sight, the alert or the path that results. Hearing shows at once as a
 * path, so those tests need no game step. Obstacles have to be placed before the first route or
 * grid query, because a room's grid is made on first use. Both suites share the plain EnemyTest
 * fixture.
 */
#include "enemy_test.hpp"

#include "enemies/hearing.hpp"
#include "enemies/walking.hpp"
#include "frame/walls.hpp"

namespace palmora {
namespace {

using Senses = EnemyTest;
using Walking = EnemyTest;

TEST_F(Senses, WhatStandsBetweenDecidesALook) {
    const struct {
        std::vector<KindId> between;
        Sight expected;
    } cases[] = {
        {{}, Sight::Clear},
        {{kindOf<objGlassPanel>}, Sight::Clear},
        {{kindOf<objEGangStatic>}, Sight::Clear},
        {{kindOf<objFurniture>}, Sight::AcrossFurniture},
        {{kindOf<objFurniture>, kindOf<objWall>}, Sight::Hidden},
        {{kindOf<objWall>, kindOf<objFurniture>}, Sight::Hidden},
        {{kindOf<objEditorDoorV>}, Sight::Hidden},
        {{kindOf<objEditorSoftWallV>}, Sight::Hidden},
        {{kindOf<objSolid>}, Sight::Hidden},
    };
    for (const auto& [between, expected] : cases) {
        game.arena();
        // The first obstacle lands at x 260 and the second at 320, both short of the target at
        // 400. The wall is tried before and behind the furniture, since it must win in either
        // order.
        double x = post.x;
        for (const KindId kind : between) {
            x += 60;
            obstacle(kind, {x, 200, x + 8, 280});
        }
        scrMoveSolidOff();
        const objEnemy& looker = enemy<objEGangStatic>();
        for (const double step : {glanceStep, stareStep})
            EXPECT_EQ(scrLook(looker, post + Point{200, 10}, step), expected) << testing::PrintToString(between);
    }
}

TEST_F(Senses, ALookReachesItsRangeAndStopsShortOfTheTarget) {
    const objEnemy& looker = enemy<objEGangStatic>();
    EXPECT_EQ(scrLook(looker, post + Point{260, 0}, glanceStep), Sight::Clear);
    EXPECT_EQ(scrLook(looker, post + Point{260.5, 0}, glanceStep), Sight::Hidden);

    // The last of eight places is 84 pixels on, and he is 7 wide to each side.
    Instance& wall = screen<objWall>(post.x + 92);
    EXPECT_EQ(scrLook(looker, post + Point{100, 0}, glanceStep), Sight::Clear);
    // From x 200 the last place is 284 and his right side there is 291. A wall at 292 is just
    // missed, and one at 290 is met.
    wall.x -= 2;
    EXPECT_EQ(scrLook(looker, post + Point{100, 0}, glanceStep), Sight::Hidden);
}

TEST_F(Senses, TheThreeNearestWhoListenComeToAGunshot) {
    const objPlayer& shooter = player(post);
    const objEnemy& sentry = enemy<objEGangStatic>(post + Point{30, 0});
    const objEnemy& unarmed = enemy<objEGangRandom>(post + Point{0, 30}, sprEGangWalkUnarmed);
    const objEnemy& officer = enemy<objEPoliceStatic>(post + Point{50, 0});
    objEnemy& busy = enemy<objEGangPatrol>(post + Point{60, 0});
    busy.alert = Alert::Attacking;
    const objEnemy& third = enemy<objEGangPatrol>(post + Point{80, 0});
    const objEnemy& tied = enemy<objDogPatrol>(post - Point{80, 0});
    const objEnemy& fourth = enemy<objEGangPatrol>(post + Point{90, 0});

    // The sentry and the unarmed man at 30 pixels and the busy one at 60 do not listen, and they
    // use up none of the three places. The officer at 50 and the two at 80 fill them, which leaves
    // out the one at 90.
    scrHearPlayer(shooter);
    EXPECT_TRUE(officer.onPath() && third.onPath() && tied.onPath());
    EXPECT_FALSE(sentry.onPath() || unarmed.onPath() || busy.onPath() || fourth.onPath());
    // Coming to a shot starts a path but does not raise the alert.
    EXPECT_EQ(third.alert, Alert::AtRest);
}

TEST_F(Senses, WithoutAPlayerAShotIsHeardAtItsSource) {
    const Instance& source = spawn(kindOf<objDeadBody>, post);
    // The two distances sit on either side of the limit: 209 pixels is heard and 210 is not.
    const objEnemy& near = enemy<objEGangPatrol>(post + Point{209, 0});
    const objEnemy& far = enemy<objEGangPatrol>(post + Point{0, 210});
    const objEnemy& covered = enemy<objColombianHiding>(post + Point{0, 50});
    scrHearPlayer(source);
    ASSERT_TRUE(near.onPath());
    EXPECT_LT(distance(near.path.back(), post), 6);
    EXPECT_FALSE(far.onPath() || covered.onPath());

    // The man in cover ignored the gunshot from 50 pixels away, yet a call through
    // scrHearSomething from the same spot moves him.
    scrHearSomething(post);
    EXPECT_TRUE(covered.onPath());
}

TEST_F(Walking, EachRoomGetsItsGridOnFirstUse) {
    screen<objWall>(260);
    objEnemy& walker = enemy<objEGangStatic>();
    const Point goal{330, 241};
    scrGoToExactSpeed(walker, goal, 2);
    // Stops either when the path ends or when he touches the wall. The position check then tells
    // the two apart, as the goal is reached only if he went round.
    ASSERT_TRUE(game.stepUntil([&] { return !walker.onPath() || walker.meets<objWall>(walker.position()); }, 200));
    EXPECT_EQ(walker.position(), goal);

    game.arena();
    // The point lies inside the former wall, 260 to 268, so a grid left over from the last room
    // would still block it.
    EXPECT_FALSE(roomGrid().isBlocked({264, 240}));
}

TEST_F(Walking, OnlyLockedDoorsBlockTheGrid) {
    screen<objEditorDoorV>(260).solid = true;
    screen<objEditorDoorV>(360);
    EXPECT_TRUE(roomGrid().isBlocked({264, 240}));
    EXPECT_FALSE(roomGrid().isBlocked({364, 240}));
}

TEST_F(Walking, AFailedPlanEndsThePathAndShowsInTheAlert) {
    obstacle(kindOf<objSolid>, {300, 100, 500, 400});
    objEnemy& walker = enemy<objEGangStatic>();
    // Gives him a working path first, without which the check that the failed chase ended it would
    // prove nothing.
    scrGoToExact(walker, {100, 100});
    scrChase(walker, {400, 240});
    EXPECT_FALSE(walker.onPath());
    EXPECT_EQ(walker.alert, Alert::Searching);
    scrGoToExact(walker, {400, 240});
    EXPECT_EQ(walker.alert, Alert::AtRest);
}

TEST_F(Walking, AHomeDriftsOffFurnitureButABuriedOneIsKept) {
    obstacle(kindOf<objFurniture>, {300, 100, 500, 400});
    objEnemy& walker = enemy<objEGangStatic>();
    Point home{290, 240};
    // The place he settles for is written back into home.x and home.y, so home itself shows the
    // drift.
    scrReturnToStart(walker, home.x, home.y);
    EXPECT_LE(home.x, 286);
    EXPECT_TRUE(walker.onPath());

    // Now home lies 100 pixels or more from every edge of the furniture, and it is left as it was.
    home = {400, 240};
    scrReturnToStart(walker, home.x, home.y);
    EXPECT_EQ(home, (Point{400, 240}));
    EXPECT_EQ(walker.image_xscale, 1);
}

} // namespace
} // namespace palmora
