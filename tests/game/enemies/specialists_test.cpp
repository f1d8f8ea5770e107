/*
 * Plays out what is peculiar to certain kinds of enemy, such as heavies, dogs, the dodger, hiding
 * gunmen and idlers. Several tests pin a change to one exact step by checking the state just
 * before it and just after it. Others wait for a result with a limit on the frames, so an enemy
 * who gets stuck fails the test instead of hanging it. Bullets and throws are placed by the tests
 * themselves, and where a player is needed but must not interfere he is parked at outOfSight.
 */
#include "enemy_test.hpp"

#include "combat/weapon.hpp"
#include "enemies/corpse.hpp"

namespace palmora {
namespace {

struct Specialists : EnemyTest {
    // About 474 pixels from the post, well past the 260 that a look reaches.
    static constexpr Point outOfSight{620, 460};
};

TEST_F(Specialists, AWoundedHeavyBleedsOutAndScoresNothing) {
    player(outOfSight);
    const objEnemy& heavy = enemy<objEMafiaFat>();
    shoot(heavy);
    // This is the last step on which he still walks; the next one starts his death. The one bullet
    // took a single point of energy, so it is the wait that kills him, and a death like that earns
    // no score.
    game.step(101);
    EXPECT_EQ(heavy.energie, 4);
    EXPECT_EQ(heavy.sprite_index.get(), sprEMafiaFatWalk);
    game.step();
    EXPECT_EQ(heavy.sprite_index.get(), sprEMafiaFatDie);
    ASSERT_TRUE(untilThereIs<objDeadBody>(200));
    EXPECT_FALSE(exists<objEnemy>());
    EXPECT_EQ(global.myscore, 0);
}

TEST_F(Specialists, AHeavysCorpseShowsWhatKilledHim) {
    // A lone bullet at speed 32 leaves a different picture from several at 12: the gang's heavy
    // gets frame 4 of sprFatSoldierDead instead of frame 0 of sprEGangFatDead. The last column
    // lists every frame that is accepted, so the police row passes with any of three.
    const struct {
        KindId kind;
        int bullets;
        double speed;
        Sprite corpse;
        std::vector<double> frames;
    } cases[] = {
        {kindOf<objEGangFat>, 5, 12, sprEGangFatDead, {0}},
        {kindOf<objEGangFat>, 1, 32, sprFatSoldierDead, {4}},
        {kindOf<objFatPolice>, 1, 32, sprFatPoliceDead, {1, 2, 3}},
        {kindOf<objSoldierFatGun>, 4, 12, sprFatSoldierDead, {0}},
    };
    for (const auto& [kind, bullets, speed, corpse, frames] : cases) {
        SCOPED_TRACE(nameOf(kind));
        game.arena();
        player(outOfSight);
        shoot(enemy(kind), bullets, speed);
        ASSERT_TRUE(untilThereIs<objDeadBody>(300));
        EXPECT_EQ(first<objDeadBody>()->sprite_index.get(), corpse);
        EXPECT_TRUE(contains(frames, first<objDeadBody>()->image_index));
    }
}

TEST_F(Specialists, OnlyABlastBurstsTheTripsHeavy) {
    const objEnemy& heavy = enemy<objFatMafiaLSD>();
    for (const int bullets : {3, 3, 4}) {
        // Checked before each volley, so both volleys of three must have left him walking. The
        // four bullets that arrive together are what bursts him, and his body appears 36 steps
        // after that volley's own step.
        EXPECT_EQ(heavy.sprite_index.get(), sprFatMafiaLSDWalk);
        shoot(heavy, bullets);
        game.step();
    }
    game.step(35);
    EXPECT_FALSE(exists<objDeadBody>());
    game.step();
    EXPECT_TRUE(exists<objDeadBody>());
}

TEST_F(Specialists, ADogBarksOnceKillsOnceAndTrotsOff) {
    enemy<objDogPatrol>();
    enemy<objDogPatrol>(post - Point{4, 0});
    player(post + Point{150, 0});
    ASSERT_TRUE(untilThereIs<objPlayerDieDog>(80));
    // Holds on to this very body, so the check after 120 steps shows that the second dog did not
    // replace it with another.
    const Ref<> body = first(kindOf<objPlayerDieDog>);
    game.step(120);
    EXPECT_TRUE(body);
    // Both dogs still count as objDog, but one is no longer an objDogPatrol: the killer has
    // changed kind to trot off.
    EXPECT_EQ(count<objDogPatrol>(), 1);
    EXPECT_EQ(count<objDog>(), 2);
    EXPECT_EQ(game.timesPlayed(sndDogBark), 2);
}

TEST_F(Specialists, TheDodgerDucksBulletsAndFastThrows) {
    player(outOfSight);
    const objEnemy& dodger = enemy<objColombianDodger>();
    // The same bat is thrown twice, and speed alone makes the difference: he ignores it at 3 and
    // ducks at 9.
    spawnWeapon(kindOf<objBat>, post, 0).speed = 3;
    game.step();
    EXPECT_EQ(dodger.sprite_index.get(), sprColombianDodgerWalk);
    spawnWeapon(kindOf<objBat>, post, 0).speed = 9;
    game.step();
    EXPECT_EQ(dodger.sprite_index.get(), sprColombianDodgerDodge);

    for (int i = 0; i < 30; ++i) {
        shoot(dodger);
        game.step();
    }
    EXPECT_EQ(dodger.image_index, 3);
    EXPECT_TRUE(exists<objBullet>());
    destroyAll<objBullet>();
    // With the bullets gone he stays down for 48 steps and rises on the next. Any bullet left over
    // could keep him down longer.
    game.step(48);
    EXPECT_EQ(dodger.sprite_index.get(), sprColombianDodgerDodge);
    game.step();
    EXPECT_EQ(dodger.sprite_index.get(), sprColombianDodgerWalk);
}

TEST_F(Specialists, AHidingGunmanIsHitOnlyWhileHeIsUp) {
    const objEnemy& gunman = enemy<objSoldierHiding>();
    shoot(gunman);
    game.step(5);
    ASSERT_TRUE(exists<objEnemy>());
    // Removes the bullet that had no effect, so that it cannot hit him once he rises.
    destroyAll<objBullet>();

    player(post + Point{100, 0});
    // His first shot is the sign that he is up and can be hit.
    ASSERT_TRUE(untilThereIs<objEBullet>(60));
    shoot(gunman);
    game.step();
    EXPECT_FALSE(exists<objEnemy>());
    EXPECT_TRUE(exists<objKalashnikov>());
}

TEST_F(Specialists, TheSoldierFiresBlindButOnlyTheColombianReloads) {
    player(post + Point{200, 0});
    const objEnemy& soldier = enemy<objSoldierHiding>();
    const objEnemy& colombian = enemy<objColombianHiding>();
    game.step(60);
    // The wall goes up between them and the player at x 400 after both have had 60 steps to notice
    // him. The soldier keeps waiting at the ready, while the Colombian goes back down to frame 0.
    Instance& wall = screen<objWall>(300);
    game.step(40);
    EXPECT_EQ(soldier.alert, Alert::Waiting);
    EXPECT_EQ(colombian.image_index, 0);

    wall.destroy();
    ASSERT_TRUE(game.stepUntil([&] { return colombian.ammo == 0; }, 200));
    EXPECT_TRUE(game.stepUntil([&] { return colombian.ammo == 23; }, 200));
    // By now the Colombian has emptied his gun and refilled it, and the soldier still has nothing.
    EXPECT_EQ(soldier.ammo, 0);
}

TEST_F(Specialists, AnIdlerSpringsUpWithTheWeaponOfHisPose) {
    enemy<objEMafiaIdlePhoneSilencer>().direction = 90;
    enemy<objSoldierIdlePonchoSmoke>();
    game.step(40);
    screen<objFurniture>(140);
    player(post - Point{120, 0});
    ASSERT_TRUE(untilThereIs<objEMafiaStatic>(16));
    const objEnemy& mobster = *first(kindOf<objEMafiaStatic>)->as<objEnemy>();
    EXPECT_EQ(mobster.sprite_index.get(), sprEMafiaWalkSilencer);
    EXPECT_EQ(mobster.ammo, 12);
    EXPECT_EQ(mobster.angle, 90);
    EXPECT_EQ(mobster.alert, Alert::Attacking);
    ASSERT_TRUE(untilThereIs<objSoldierRandom>(16));
    EXPECT_TRUE(exists<objPoncho>());
    // Springing up replaces the idler with another kind rather than adding to him, so two remain.
    // References to the idlers are therefore not kept.
    EXPECT_EQ(count<objEnemy>(), 2);
}

TEST_F(Specialists, TheMoneyBagCanBeTakenOnlyWhenTheFightIsOver) {
    enemy<objEGangIdleMoney>();
    const objPlayer& henchman = player(post + Point{30, 0}, kindOf<objPlayerHenchman>);
    ASSERT_TRUE(untilThereIs<objMoneyBag>(20));
    global.done = true;
    game.tap(Key::MouseRight);
    EXPECT_TRUE(exists<objMoneyBag>());
    // Removes what still counts as a fight; with done set but the floor not yet cleared, the bag
    // had to stay.
    destroyAll<objEnemy, objKnockedOut, objEBullet, objWeapon>();
    game.step();
    game.tap(Key::MouseLeft);
    game.step(30);
    EXPECT_FALSE(exists<objMoneyBag>());
    EXPECT_EQ(henchman.sprite_index.get(), sprHenchmanWalkBag);
}

TEST_F(Specialists, TheMobsterOnThePhoneNeverFreezesInHisPose) {
    objEnemy& mobster = enemy<objEMafiaIdlePhoneSilencer>();
    // Brings the pause in his animation on after two steps instead of waiting for it.
    mobster.alarm[0] = 2;
    game.step(2);
    EXPECT_EQ(mobster.image_speed, 0);
    EXPECT_TRUE(game.stepUntil([&] { return mobster.image_speed > 0; }, 240));
}

TEST_F(Specialists, ASoldierInTheFlamesBurnsOnceWithinTheWallsAndDrops) {
    screen<objWall>(240, 240);
    enemy<objSoldierStatic>();
    for (int i = 0; i < 3; ++i)
        spawn(kindOf<objFlame>, post);
    game.step();
    EXPECT_EQ(count<objSoldierBurn>(), 1);
    ASSERT_TRUE(untilThereIs<objDeadBody>(400));
    EXPECT_LT(first<objDeadBody>()->x, 240);
    // The extra parentheses keep the macro from taking the comma between the template arguments as
    // its own.
    EXPECT_FALSE((exists<objEnemy, objWeapon>()));
}

TEST_F(Specialists, HiddenEnemiesReturnAsTheyWereWhenCalled) {
    enemy<objEGangPatrol>(post, sprEGangWalkUzi).ammo = 9;
    Instance& hider = spawn(kindOf<objEnemyHide>, {});
    game.step();
    // Called by hand, as no room change happens here. While global.on is unset the enemy must stay
    // away; once it is set, the same call brings him back.
    hider.roomStart();
    game.step(5);
    EXPECT_FALSE(exists<objEnemy>());

    global.on = true;
    hider.roomStart();
    game.step();
    const objEnemy* back = first<objEnemy>();
    ASSERT_TRUE(back && back->visible && back->isExactly<objEGangPatrol>());
    EXPECT_EQ(back->sprite_index.get(), sprEGangWalkUzi);
    EXPECT_EQ(back->ammo, 9);
}

} // namespace
} // namespace palmora
