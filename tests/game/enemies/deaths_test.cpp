/*
 * Fells enemies by swing, punch and bullet, and checks the body, score and kill counts that
 * follow. The melee tests go through strike, which lays a new floor and zeroes the score before
 * the blow, so an expected 800 points and one room kill belong to that blow alone. Tests of how a
 * body moves or spills skip the killing and place one through corpse. Deaths by scrEnemyDieMelee
 * and scrEnemyDieShot show at once, while bullets made by shoot need a game step to arrive.
 */
#include "enemy_test.hpp"

#include "enemies/corpse.hpp"
#include "enemies/death_sprites.hpp"
#include "enemies/deaths.hpp"
#include "enemies/hearing.hpp"
#include "frame/effector.hpp"
#include "frame/walls.hpp"

namespace palmora {
namespace {

struct Deaths : EnemyTest {
    /// A fresh floor on which the player has just hit one of the kind from the west.
    void strike(KindId victim, Sprite swing, KindId character = kindOf<objCop>) {
        game.arena();
        global.myscore = 0;
        // scrEnemyDieMelee is given the victim and nothing else, so the swing has to be on the
        // player before the call. He stands at x 180 and the victim at 200, which is why the
        // corpse is expected to point due east, direction 0.
        player(post - Point{20, 0}, character).sprite_index = swing;
        scrEnemyDieMelee(enemy(victim));
    }

    // Sets no direction: tests that pass a speed count on the body sliding east, toward their wall
    // or pane.
    static objDeadBody& corpse(Sprite sprite, double speed = 0) {
        objDeadBody& body = spawn<objDeadBody>(post);
        body.sprite_index = sprite;
        body.speed = speed;
        return body;
    }
};

TEST_F(Deaths, TheSwingAndTheFamilyDecideTheCorpse) {
    // The fallback differs by family: a bat leaves a soldier with the cut sprite, whereas a taser
    // leaves a gang member with the blunt one.
    const struct {
        KindId victim;
        Sprite swing, corpse;
    } cases[] = {
        {kindOf<objEGangPatrol>, sprCopAttackBat, sprEGangDeadBlunt},
        {kindOf<objGuardStatic>, sprCopAttackKnife, sprGuardDeadCut},
        {kindOf<objEPoliceStatic>, sprPigAttackTaser, sprPoliceDeadTaser},
        {kindOf<objDogPatrol>, sprCopAttackPipe, sprDogDeadBlunt},
        {kindOf<objEMafiaStatic>, sprSonAttackAxeLSD, sprEMafiaDeadCut},
        // Deaths that have no picture of their own.
        {kindOf<objSoldierPatrol>, sprCopAttackBat, sprSoldierDeadCut},
        {kindOf<objEGangPatrol>, sprPigAttackTaser, sprEGangDeadBlunt},
        {kindOf<objColombianDodger>, sprWriterAttackBat, sprColombianDeadBlunt},
    };
    for (const auto& [victim, swing, sprite] : cases) {
        SCOPED_TRACE(nameOf(swing));
        strike(victim, swing);
        const objDeadBody* body = first<objDeadBody>();
        ASSERT_TRUE(body);
        EXPECT_EQ(body->sprite_index.get(), sprite);
        EXPECT_EQ(body->direction, 0);
        EXPECT_FALSE(exists<objEnemy>());
        EXPECT_EQ(global.myscore, 800);
        EXPECT_EQ(effector()->roomkills, 1);
    }
    EXPECT_EQ(scrGetShot(kindOf<objVictim3>, 1), sprVictim3DeadBlunt);
}

TEST_F(Deaths, ABladeCutsApartOnlyThoseWhoHavePieces) {
    const auto inPieces = [&](KindId victim) {
        int times = 0;
        for (int i = 0; i < 30; ++i) {
            strike(victim, sprSonAttackSword);
            // The two answers must differ, so a strike leaves either pieces or a whole body, not
            // both and not neither. This works because strike clears away the remains of the
            // previous round.
            EXPECT_NE(exists<objBodyPiece>(), exists<objDeadBody>());
            times += exists<objBodyPiece>();
        }
        return times;
    };
    EXPECT_EQ(inPieces(kindOf<objDogPatrol>), 30);
    EXPECT_EQ(inPieces(kindOf<objGuardPatrol>), 0);
    // For this family the outcome is random. About two in three is expected, and the margin
    // accepts 12 to 28 of the 30 strikes.
    EXPECT_NEAR(inPieces(kindOf<objEGangPatrol>), 20, 8);
}

TEST_F(Deaths, APunchKnocksOutAManButNotADog) {
    strike(kindOf<objDogPatrol>, sprCopAttackPunch);
    EXPECT_TRUE(exists<objDogPatrol>());
    EXPECT_FALSE(exists<objKnockedOut>());

    strike(kindOf<objFatPolice>, sprCopAttackPunch);
    EXPECT_EQ(first(kindOf<objKnockedOut>)->sprite_index.get(), sprPoliceGetUp);

    // A bottle counts as a punch here: the soldier is knocked out and drops his rifle, and the
    // player's sprite changes to the broken bottle.
    strike(kindOf<objSoldierPatrol>, sprCobraAttackBottle, kindOf<objPlayerCobra>);
    EXPECT_EQ(first(kindOf<objKnockedOut>)->sprite_index.get(), sprSoldierGetUp);
    EXPECT_EQ(first<objPlayer>()->sprite_index.get(), sprCobraAttackBottleBroken);
    EXPECT_TRUE(exists<objKalashnikov>());
    EXPECT_EQ(global.myscore + effector()->roomkills, 0);
}

TEST_F(Deaths, OnlyKillsWeighOnTheWriter) {
    strike(kindOf<objEGangPatrol>, sprWriterAttackBat, kindOf<objWriter>);
    EXPECT_EQ(first<objPlayer>()->kills, 0);
    EXPECT_FALSE(first<objDeadBody>()->scrCanBleed());
    // The second enemy joins the same floor, without strike, because a new arena would lose the
    // writer and his count. A killamount of 1 then shows that the beating before it was not
    // counted.
    scrEnemyDieShot(enemy<objEGangPatrol>(), 1, 0);
    EXPECT_EQ(first<objPlayer>()->kills, 1);
    EXPECT_EQ(effector()->killamount, 1);
}

TEST_F(Deaths, BulletsThatArriveTogetherAreOneHit) {
    for (const auto& [bullets, sprite] : {std::pair{2, sprEMafiaDeadMachinegun}, {3, sprEMafiaDeadShotgun}}) {
        game.arena();
        global.myscore = 0;
        // The bullets start one step's travel away, so they all land in the same step. Two make a
        // machine-gun corpse and three a shotgun one, with 400 points and one kill either way.
        shoot(enemy<objEMafiaStatic>(), bullets);
        game.step();
        ASSERT_EQ(count<objDeadBody>(), 1);
        EXPECT_EQ(first<objDeadBody>()->sprite_index.get(), sprite);
        EXPECT_FALSE(exists<objBullet>());
        EXPECT_EQ(count<objWeapon>(), 1);
        EXPECT_EQ(global.myscore, 400);
        EXPECT_EQ(effector()->roomkills, 1);
    }
}

TEST_F(Deaths, AKindThatSetsNothingUpStillHearsAndDiesOfOneBullet) {
    const objEnemy& bare = enemy<objGuard>();
    scrHearSomething(post + Point{100, 0});
    EXPECT_TRUE(bare.onPath());
    shoot(bare);
    game.step();
    EXPECT_FALSE(exists<objEnemy>());
}

TEST_F(Deaths, WallsStopACorpseWhichThenBleedsOnce) {
    screen<objWall>(240);
    scrMoveSolidOff();
    // At 4 pixels a step the 40 pixels to the wall take at least ten steps, so the wait of 30
    // leaves room for the body to stop and bleed.
    const objDeadBody& body = corpse(sprEGangDeadCut, 4);
    ASSERT_TRUE(untilThereIs<objBloodPool>(30));
    EXPECT_LT(body.x, 240);
    game.step(3);
    EXPECT_EQ(count<objBloodPool>(), 1);
}

TEST_F(Deaths, OnlyTheFlyingCorpseGoesThroughGlass) {
    const Instance& pane = screen<objGlassPanel>(212);
    const objDeadBody& ordinary = corpse(sprEGangDeadShotgun, 4.5);
    objDeadBody& flying = corpse(sprEGangFlyShotgun, 4.5);
    // Losing 0.15 a step, a speed of 4.5 lasts about 30 steps and carries the body some 67 pixels,
    // to around x 267. That is well past the 230 checked below, and 60 steps are enough for it to
    // come to rest.
    flying.friction = 0.15;
    game.step(60);
    EXPECT_LT(ordinary.x, 212);
    EXPECT_GT(flying.x, 230);
    EXPECT_EQ(flying.image_index, 3);
    EXPECT_EQ(pane.image_index, 2);
}

TEST_F(Deaths, SomeShotgunCorpsesSpillMoreThanBlood) {
    for (const double frame : {0, 4, 5}) {
        objDeadBody& body = corpse(sprPoliceDeadShotgun);
        body.image_index = frame;
        // Runs the timer by hand, so no step passes in which the frame just set could change. The
        // counts below are totals over the three bodies.
        body.timer(0);
    }
    EXPECT_EQ(count<objIntestine>(), 5);
    EXPECT_EQ(count<objBrains>(), 7);
    EXPECT_EQ(count<objHeadPiece>(), 3);
}

} // namespace
} // namespace palmora
