/*
 * Fires bullets and flames, and launches particles, at walls, doors and enemies placed around the
 * fixture's centre, then steps the game and counts what is left. The checks turn on exact step
 * counts and offsets, so the distance from muzzle to target and the number of steps in a test have
 * to be changed together.
 */
#include "combat/flame.hpp"
#include "combat_test.hpp"

namespace palmora {
namespace {

using Projectiles = CombatTest;

TEST_F(Projectiles, NoBulletSkipsAWall) {
    wallAt(centre.x);
    for (const KindId kind : {kindOf<objBullet>, kindOf<objEBullet>}) {
        // From a muzzle that is already beyond the wall to one a long way before it.
        for (double muzzle = 11; muzzle > -40; --muzzle) {
            launchFacing(kind, centre + Point{muzzle, 0}, 0, 16);
            game.step(4);
            ASSERT_FALSE(exists(kind)) << muzzle;
        }
    }
}

TEST_F(Projectiles, BulletEndsOnceWhereTwoWallsMeet) {
    spawn(kindOf<objEditorWallV>, centre);
    spawn(kindOf<objEditorWallV>, centre - Point{0, 32});
    fire(centre - Point{14, 0});
    game.step();
    EXPECT_EQ(count<objSmokeHit>(), 1);
    EXPECT_GE(count<objSpark>(), 4);
    EXPECT_LE(count<objSpark>(), 10);
}

TEST_F(Projectiles, EnemyAgainstAWallTakesTheBullet) {
    wallAt(centre.x + 7);
    fire(centre - Point{12, 0});
    enemy(kindOf<objEGangStatic>);
    game.step();
    EXPECT_TRUE(exists<objDeadBody>());
    EXPECT_FALSE(exists<objSpark>());
}

TEST_F(Projectiles, EnemyBulletPassesDoorsAndEnemiesAndEndsAtTheRoomsEdge) {
    spawn(kindOf<objEditorDoorV>, centre - Point{0, 16});
    enemy(kindOf<objEGangStatic>, centre + Point{60, 0});
    fire(centre - Point{40, 0}, 0, kindOf<objEBullet>);
    // The bullet is still alive after 30 steps, past the door and the enemy, and must be gone on
    // the 31st.
    game.step(30);
    EXPECT_TRUE(exists<objEBullet>());
    EXPECT_TRUE(exists<objEnemy>());
    game.step();
    EXPECT_FALSE(exists<objEBullet>());
}

TEST_F(Projectiles, FlamesChainStopAtWallsAndBurnOut) {
    wallAt(centre.x + 100);
    Ref<> last;
    shootFlame(centre, 0, last);
    // Copied before the second shot, which moves last on to the new flame.
    const Ref<> earlier = last;
    game.step(3);
    shootFlame(centre - Point{0, 40}, 180, last);
    game.step();
    EXPECT_NEAR(last.get()->image_angle, directionTo(last.get()->previous, earlier.get()->previous), 1e-6);

    // By now the earlier flame has had 16 steps and the last one 13, so its burning out falls
    // between the two.
    game.step(12);
    EXPECT_FALSE(earlier);
    EXPECT_TRUE(last);
    game.step(60);
    EXPECT_FALSE((exists<objFlame, objFireBallFlame>()));
}

TEST_F(Projectiles, EveryParticleShowsAndThenGoes) {
    for (const KindId kind :
         {kindOf<objElectricity>, kindOf<objElectricSpark>, kindOf<objFireBall>, kindOf<objFirePuff>,
          kindOf<objFireSpark>, kindOf<objFlameSmoke>, kindOf<objSmokeExhale>, kindOf<objShine>, kindOf<objSparkle>,
          kindOf<objSmokeHit>, kindOf<objSpark>, kindOf<objBloodSquirt>}) {
        const Sprite sprite = launch(kind, view.centre(), 0, 3).sprite_index;
        game.step();
        EXPECT_TRUE(game.drew(sprite)) << nameOf(kind);
        EXPECT_TRUE(game.stepUntil([&] { return !exists(kind); }, 80)) << nameOf(kind);
    }
}

} // namespace
} // namespace palmora
