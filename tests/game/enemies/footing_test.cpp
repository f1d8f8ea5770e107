// Nobody may end up where the player cannot get at him: that floor could never be cleared.

#include "combat/execution.hpp"
#include "combat/executions/finishing_move.hpp"
#include "combat/knocked_out.hpp"
#include "enemies/hearing.hpp"
#include "enemies/walking.hpp"
#include "enemy_test.hpp"

namespace palmora {
namespace {

struct Footing : EnemyTest {
    /// A wall from the top of the floor to the bottom, in the left half of a column of the path grid.
    static constexpr Box wall{320, 0, 328, 480};
    // Seven pixels is half a walker's width, so at x 335 he just touches the wall's right edge at
    // 328. He also stands in the same grid column as the wall, 320 to 336, which is what makes
    // planning a route from here delicate.
    static constexpr Point leaning{wall.right + 7, 240};
};

TEST_F(Footing, ARouteNeverLeadsThroughTheWallThatTheWalkerLeansOn) {
    for (const KindId barrier : {kindOf<objWall>, kindOf<objGlassPanel>, kindOf<objSolid>}) {
        game.arena();
        // The barrier ends at y 400, so the way round its lower end is the one open route west.
        // Being below 400 when he first gets past x 320 proves that he took it.
        obstacle(barrier, {wall.left, 0, wall.right, 400});
        objEnemy& walker = enemy<objEGang>(leaning);
        scrGoToExact(walker, post);
        ASSERT_TRUE(game.stepUntil([&] { return walker.x < wall.left; }, 300));
        EXPECT_GT(walker.y, 400) << nameOf(barrier);
    }
}

TEST_F(Footing, APathThatEndsAgainstAWallDoesNotLeaveHimInIt) {
    const Instance& barrier = obstacle(kindOf<objWall>, wall);
    objEnemy& walker = enemy<objEGangMeleeRandom>({280, 240});
    scrGoToExact(walker, {wall.left - 1, 240});
    for (int frame = 0; frame < 40; ++frame) {
        game.step();
        // Touching the wall is tolerated while the path still runs, but not in a frame where it
        // has ended.
        ASSERT_TRUE(walker.onPath() || !walker.overlaps(barrier));
    }
    // The goal at 319 is one pixel from the wall. With 7 pixels to each side he has to end at 313,
    // where he just touches it.
    EXPECT_EQ(walker.x, wall.left - 7);
}

TEST_F(Footing, NobodyStrollsOrBacksOutOfAFloorWithoutWalls) {
    game.arena(640, 2000);
    objPlayer& cop = player({320, 1900});
    for (const KindId kind : {kindOf<objEGangPatrol>, kindOf<objEGangFat>, kindOf<objDogPatrol>})
        enemy(kind, {600, 200}).findwall = true;
    const objEnemy& unarmed = enemy<objEGangRandom>({630, 1900}, sprEGangWalkUnarmed);
    for (int frame = 0; frame < 100; ++frame) {
        // Keeping the cop 40 pixels to the west in every frame makes the unarmed man go on backing
        // east, toward the edge at 640.
        cop.x = unarmed.x - 40;
        game.step();
    }
    for (const objEnemy& one : all<objEnemy>())
        EXPECT_LT(one.x, 642) << nameOf(one.kind());
}

TEST_F(Footing, AManFelledWithHisBackInAWallLiesAndRisesOnHisOwnSide) {
    const Instance& barrier = obstacle(kindOf<objWall>, wall);
    // Four pixels nearer than leaning puts him at x 331, so his left side at 324 is inside the
    // wall when he falls.
    scrEnemyGetKnockedOut(enemy<objEGangStatic>(leaning - Point{4, 0}), 10);
    game.step(30);
    EXPECT_GT(first<objKnockedOut>()->x, wall.right);
    ASSERT_TRUE(untilThereIs<objEnemy>(400));
    EXPECT_FALSE(first<objEnemy>()->overlaps(barrier));
    EXPECT_GT(first<objEnemy>()->x, wall.right);
}

TEST_F(Footing, AFinishingMoveGivesThePlayerBackOnHisOwnSideOfTheWall) {
    const Point stood{wall.left - 7, 240};
    const auto expectReturn = [&] {
        ASSERT_TRUE(exists<objKill>());
        ASSERT_TRUE(untilThereIs<objPlayer>(300));
        EXPECT_EQ(playerPosition(), stood);
        // Clears the returned player, or the next wait for one would succeed at once.
        destroyAll<objPlayer>();
    };
    obstacle(kindOf<objGlassPanel>, wall);

    objKnockedOut& body = spawnKnockedOut(enemy<objEGang>(leaning), 45);
    body.speed = 0;
    scrKill(player(stood));
    expectReturn();

    objPlayer& swan = player(stood, kindOf<objPlayerSwanChainsaw>);
    swan.sprite_index = sprSwanWalkChainsaw;
    executeFatWithChainsaw(swan, enemy<objEGangFat>(stood + Point{4, 40}));
    // Moves the scene away from where the player stood, so that putting him back at the scene's
    // own place would fail the check.
    first<objKill>()->moveTo(stood + Point{4, 20});
    expectReturn();
}

TEST_F(Footing, ADyingHeavyIsNotDrawnAwayByAShotDuringAFinishingMove) {
    const objEnemy& heavy = enemy<objEGangFat>();
    shoot(heavy, 5);
    game.step(2);
    // Recorded once the five bullets have struck; the sound that follows must not shift him in the
    // next twenty steps.
    const Point fellAt = heavy.position();
    scrHearSomething(post + Point{100, 0});
    game.step(20);
    EXPECT_EQ(heavy.position(), fellAt);
}

} // namespace
} // namespace palmora
