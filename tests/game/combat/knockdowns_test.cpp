/*
 * Covers how enemies are knocked down, rise again or die on the ground, and how weapons are
 * thrown, taken and judged as harmful. Bodies come either from a real knockdown or from being laid
 * directly, and some tests call the rise themselves to skip the waiting time. The others step the
 * game and then look at which objects exist, with their sprites, speeds and directions. Loops over
 * several cases rebuild the arena each time, so that lookups of the first object find the current
 * one.
 */
#include "combat/melee.hpp"
#include "combat/weapon.hpp"
#include "combat_test.hpp"

namespace palmora {
namespace {

using Knockdowns = CombatTest;

TEST_F(Knockdowns, EnemyDropsHisWeaponAndRisesUnarmedFacingTheBlow) {
    objEnemy& gunman = enemy(kindOf<objEGangStatic>);
    gunman.sprite_index = sprEGangWalkShotgun;
    // The push goes towards 90 and the risen enemy must face 270, the opposite way, which is where
    // the blow came from.
    scrEnemyGetKnockedOut(gunman, 90);
    game.step(119);
    EXPECT_EQ(count<objWeapon>(), 1);
    // After 119 steps the body must still lie without animating; it then has at most 200 more
    // steps to rise.
    EXPECT_EQ(first<objKnockedOut>()->image_speed, 0);

    ASSERT_TRUE(game.stepUntil([] { return exists<objEnemy>(); }, 200));
    const objEnemy& risen = *first<objEnemy>();
    EXPECT_EQ(risen.kind(), kindOf<objEGangRandom>);
    EXPECT_EQ(risen.sprite_index.get(), sprEGangWalkUnarmed);
    EXPECT_EQ(wrap(risen.direction, 360), 270);
    EXPECT_FALSE(exists<objKnockedOut>());
}

TEST_F(Knockdowns, KindWithoutAFamilyRisesAsItself) {
    scrEnemyGetKnockedOut(enemy(kindOf<objEnemy>), 0);
    first<objKnockedOut>()->scrKnockedOutGetUp();
    EXPECT_EQ(first<objEnemy>()->kind(), kindOf<objEnemy>);
}

TEST_F(Knockdowns, GangLeaderRisesWithoutAPlayer) {
    lay(sprGangLeaderGetUp).scrKnockedOutGetUp();
    EXPECT_TRUE(wasCreated(kindOf<objGangLeader>));
}

TEST_F(Knockdowns, BlockedRiseFallsBackToWhereHeFell) {
    objKnockedOut& body = lay(sprGuardGetUp);
    // Only the stored x is changed, so ending at 100 proves that the fallback point was used and
    // not the body's own place in the wall.
    body.enemyx = 100;
    wallAt(centre.x);
    body.scrKnockedOutGetUp();
    EXPECT_EQ(first<objEnemy>()->x, 100);
}

TEST_F(Knockdowns, BodyThatSlidesIntoAWallLeansSquareToIt) {
    // 335 is the same as -25 degrees, so the pushes meet the wall head-on and at a slant from
    // either side. All three must end at direction 0.
    for (const double push : {0.0, 20.0, 335.0}) {
        game.arena();
        wallAt(centre.x + 16);
        scrEnemyGetKnockedOut(enemy(kindOf<objEMafiaStatic>), push);
        game.step(40);
        const objKnockedOut& body = *first<objKnockedOut>();
        EXPECT_EQ(body.sprite_index.get(), sprEMafiaGetUpLean) << push;
        EXPECT_EQ(wrap(body.direction, 360), 0);
        EXPECT_LT(body.x, centre.x + 16);
    }
}

TEST_F(Knockdowns, BulletsCountAKillOnlyWhenTheyKill) {
    struct Case {
        Sprite body;
        int bullets;
        Sprite corpse;
    };
    // An empty sprite stands for no corpse. The last row fires two bullets into one body, and
    // still only one kill may be counted.
    for (const Case& c : {Case{sprEGangGetUp, 1, {}},
                          {sprEMafiaGetUpLeanLSD, 1, {}},
                          {sprEGangGetUpLean, 1, sprEGangDeadLeanMachinegun},
                          {sprPoliceGetUpLean, 2, sprPoliceDeadLeanShotgun}}) {
        game.arena();
        lay(c.body);
        for (int n = 0; n < c.bullets; ++n)
            fire(centre - Point{40, 0});
        game.step(8);
        const objDeadBody* corpse = first<objDeadBody>();
        EXPECT_EQ(corpse ? corpse->sprite_index.get() : Sprite{}, c.corpse);
        EXPECT_EQ(roomKills(), corpse ? 1 : 0);
        // A bullet flies on over a body that it does not kill and is used up by one that it does.
        EXPECT_EQ(exists<objBullet>(), !corpse);
    }
}

TEST_F(Knockdowns, LeaningBodyDiesToFistsAndBladesButNotToBats) {
    for (const auto& [swing, corpse] : {std::pair{sprCopAttackBat, Sprite{}},
                                        {sprCopAttackPunch, sprEGangDeadLeanMelee},
                                        {sprCopAttackMachette, sprEGangDeadLeanShotgun}}) {
        game.arena();
        lay(sprEGangGetUpLean);
        place(kindOf<objCop>, swing);
        game.step();
        // The bat row expects the empty sprite, which is also the value used when there is no
        // corpse.
        EXPECT_EQ(exists<objDeadBody>() ? first<objDeadBody>()->sprite_index.get() : Sprite{}, corpse);
        EXPECT_EQ(exists<objSeveredHead>(), swing == sprCopAttackMachette);
        EXPECT_EQ(global.myscore, 0);
    }
}

using Weapons = CombatTest;

TEST_F(Weapons, FastItemKnocksDownAndSlowOneBumps) {
    struct Case {
        KindId target;
        double speed;
        bool falls, bounces;
    };
    for (const Case& c : {Case{kindOf<objEGangStatic>, 5.1, true, true},
                          {kindOf<objEGangStatic>, 5.0, false, true},
                          {kindOf<objEGangFat>, 12, false, false},
                          {kindOf<objDogPatrol>, 12, false, false}}) {
        game.arena();
        enemy(c.target);
        const Instance& item = launch(kindOf<objBottle>, centre - Point{14, 0}, 0, c.speed);
        game.step();
        EXPECT_EQ(exists<objKnockedOut>(), c.falls);
        // An item loses 0.1 in the step and keeps -0.2 of the rest when it bounces: 5.1 becomes
        // 5.0 and then -1.0. At a launch speed of exactly 5.0 it bounces off at -0.98 but fells
        // nobody. Against the fat enemy and the dog, 12 simply becomes 11.9.
        EXPECT_NEAR(item.hspeed, (c.speed - 0.1) * (c.bounces ? -0.2 : 1), 1e-6);
    }
}

TEST_F(Weapons, ThrownItemNeverPassesAWall) {
    wallAt(centre.x);
    // The knives move 12 per step and start 30 to 41 away, so the twelve starts cover each whole
    // offset within one step. Their angles run from -6 to 5. A check made only at the end of a
    // step would let some of them through.
    for (int start = 30; start < 42; ++start)
        launch(kindOf<objKnife>, centre - Point{double(start), 0}, start - 36, 12);
    game.step(60);
    for (const objWeapon& item : all<objWeapon>())
        EXPECT_LT(item.x, centre.x);
}

TEST_F(Weapons, WallShotgunIsTakenWithEitherKeyAndNotThrown) {
    for (const Key key : {Key::X, Key::MouseRight}) {
        game.arena();
        global.xbox = key == Key::X;
        spawn(kindOf<objShotgunWall>, centre + Point{47, 0});
        // A press with no player present must not be stored or use up the wall gun.
        game.tap(key); // Nobody is there yet.
        const objPlayer& butcher = place(kindOf<objPigButcher>, sprPigWalkUnarmed);
        game.step(2);
        game.tap(key);
        game.step(2);
        EXPECT_EQ(butcher.sprite_index.get(), sprPigWalkDoubleBarrel);
        EXPECT_EQ(butcher.ammo, 2);
        // Neither object may remain: the wall gun was taken, and the same key press did not throw
        // it away again.
        EXPECT_FALSE((exists<objShotgunWall, objWeapon>()));
    }
}

TEST_F(Weapons, BagSpillsThreeLoadedGunsOnce) {
    spawn(kindOf<objWeaponBag>, centre);
    game.step(12);
    EXPECT_EQ(count<objWeapon>(), 0);
    // By step 72 there must be exactly three guns, so the bag may not spill a second time.
    game.step(60);
    EXPECT_EQ(count<objWeapon>(), 3);
    for (const objWeapon& gun : all<objWeapon>())
        EXPECT_GT(gun.ammo, 0);
}

TEST_F(Weapons, SwingHarmDependsOnSpriteAndStyle) {
    // With no player in the arena the answer is None, so the function can be called at any time.
    EXPECT_EQ(scrGetMelee(), Melee::None);
    objPlayer& son = place(kindOf<objSon>, sprSonAttackPunch);
    EXPECT_EQ(scrGetMelee(), Melee::KnockDown);
    son.style = SonStyle::Fists;
    EXPECT_EQ(scrGetMelee(), Melee::Blunt);
    // The style is still Fists, but this sprite gives None: the style matters for the punch and
    // does not turn a gun's attack into a blow.
    son.sprite_index = sprSonAttackUzi;
    EXPECT_EQ(scrGetMelee(), Melee::None);
    EXPECT_FALSE(scrIsAttacking(son.sprite_index));
}

} // namespace
} // namespace palmora
