/*
 * Checks how enemies fire, swing and drop their weapons, all of which hang on the sprite they
 * wear. Magazine, pellets and dropped item are looked up from that sprite, so a test arms a man by
 * choosing one. Firing changes it to a shooting sprite, and scrEnemyEndAttack has to follow to
 * bring the walking one back. The tests that fire directly set reload to 0 first, so that no
 * countdown stands in the way.
 */
#include "enemy_test.hpp"

#include "combat/weapon.hpp"
#include "enemies/shooting.hpp"
#include "enemies/weapons.hpp"

namespace palmora {
namespace {

using Weapons = EnemyTest;

TEST_F(Weapons, EachGunFiresItsPelletsWithinItsSpread) {
    const struct {
        Sprite walk;
        int magazine, bullets, shells;
        double spread, countdown;
    } guns[] = {
        {sprEGangWalkShotgun, 6, 8, 1, 6, 60},          {sprEMafiaWalkDoubleBarrel, 2, 16, 0, 10, 15},
        {sprGuardWalkMagnum, 6, 2, 0, 6, 20},           {sprColombianWalkSilencer, 12, 1, 1, 3, 10},
        {sprEMafiaWalkKalashnikovLSD, 24, 1, 1, 10, 5}, {sprFatSoldierWalkGun, 30, 1, 1, 8, 4},
    };
    for (const auto& gun : guns) {
        SCOPED_TRACE(nameOf(gun.walk));
        game.arena();
        objEnemy& shooter = enemy<objEGangStatic>(post, gun.walk);
        scrGetAmmo(shooter);
        shooter.reload = 0;
        scrEnemyShoot(shooter, 90);
        // One round is spent however many pellets leave the barrel: the double barrel goes from 2
        // to 1 while 16 bullets appear. The spread counts to both sides, so the shotgun's 6 allows
        // directions from 84 to 96.
        EXPECT_EQ(shooter.ammo, gun.magazine - 1);
        EXPECT_EQ(shooter.reload, gun.countdown);
        EXPECT_EQ(count<objEBullet>(), gun.bullets);
        EXPECT_EQ(count<objShell>(), gun.shells);
        for (const Instance& bullet : all(kindOf<objEBullet>))
            EXPECT_NEAR(bullet.direction, 90, gun.spread);

        EXPECT_TRUE(scrIsShooting(shooter.sprite_index));
        scrEnemyEndAttack(shooter);
        EXPECT_EQ(shooter.sprite_index.get(), gun.walk);
        // Firing leaves the side as it was, unlike the swings tested further down.
        EXPECT_EQ(shooter.left, 1);
    }
}

TEST_F(Weapons, AShotIntoAnObstacleIsSpentOnSmoke) {
    screen<objSolid>(post.x + 10);
    objEnemy& shooter = enemy<objEGangStatic>(post, sprEGangWalkShotgun);
    shooter.ammo = 1;
    shooter.reload = 0;
    scrEnemyShoot(shooter, 0);
    // The solid begins 10 pixels east, in the line of fire, so the shotgun's eight pellets turn
    // into eight puffs of smoke, and the round is still used up.
    EXPECT_EQ(count<objSmokeHit>(), 8);
    EXPECT_FALSE(exists<objEBullet>());
    EXPECT_EQ(shooter.ammo, 0);
}

TEST_F(Weapons, ASilencerKeepsUpItsFire) {
    enemy<objEMafiaStatic>(post, sprEMafiaWalkSilencer).ammo = 12;
    player(post + Point{100, 0});
    // With a countdown of 10 the twelve shots need about 110 steps, so 200 leave time to notice
    // the player first. The whole magazine must be heard.
    game.step(200);
    EXPECT_EQ(game.timesPlayed(sndSilencer), 12);
}

TEST_F(Weapons, MostSwingsChangeSides) {
    for (const auto& [swing, left] : {std::pair{sprEGangAttackBat, -1},
                                      {sprEGangFatAttack, -1},
                                      {sprSoldierAttackMachete, 1},
                                      {sprEMafiaFatAttack, 1}}) {
        // A brawler begins with left at 1, so -1 means that this swing changed sides.
        objEnemy& brawler = enemy<objEGangMeleeRandom>(post, swing);
        scrEnemyEndAttack(brawler);
        EXPECT_EQ(brawler.left, left) << nameOf(swing);
        EXPECT_EQ(scrGetAttack(brawler), swing);
    }
}

TEST_F(Weapons, TheSpriteDecidesWhatFalls) {
    // A row without an item expects nothing to fall. The holder has 5 rounds, which the item takes
    // over, except for the pipe, which must arrive with 0.
    const struct {
        Sprite sprite;
        KindId item = {};
        int ammo = 5;
        KindId extra = {};
    } drops[] = {
        {sprEMafiaAttackDoubleBarrel1, kindOf<objDoubleBarrel>},
        {sprPoliceAttack9mm, kindOf<obj9mm>},
        {sprEGangAttackPipe, kindOf<objPipe>, 0},
        {sprColombianWalkKnife, kindOf<objButterfly>},
        {sprColombianDodgerAttack, kindOf<objSword>},
        {sprColombianDodgerWalk},
        {sprPoliceAttackStick},
        {sprEGangFatWalk},
        {sprEGangWalkUnarmed},
        {sprSoldierIdleRain, kindOf<objKalashnikov>, 5, kindOf<objPoncho>},
    };
    for (const auto& drop : drops) {
        SCOPED_TRACE(nameOf(drop.sprite));
        game.arena();
        objEnemy& holder = enemy<objEGangStatic>(post, drop.sprite);
        holder.ammo = 5;
        scrEnemyDropWeapon(holder);
        const objWeapon* item = first<objWeapon>();
        // Stops here on a mismatch; a missing item is compared as an empty KindId, so the null
        // pointer is not followed.
        ASSERT_EQ(item ? item->kind() : KindId{}, drop.item);
        EXPECT_TRUE(!item || item->ammo == drop.ammo);
        EXPECT_TRUE(!drop.extra || exists(drop.extra));
    }
}

} // namespace
} // namespace palmora
