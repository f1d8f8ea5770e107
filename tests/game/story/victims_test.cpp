/*
 * Places tutorial figures near the butcher, or in a room without him, and checks what hits,
 * finishing moves and timers make of them. Most tests begin with butcherHolding, which starts a
 * fresh arena and arms him through his sprite. Outcomes are read from which kinds exist
 * afterwards, because a hit replaces one instance with another, as when objVictim5 gives way to
 * objEnemyCrawl.
 */
#include "assets/figures.hpp"
#include "assets/sounds.hpp"
#include "combat/launch.hpp"
#include "enemies/deaths.hpp"
#include "game/game_test.hpp"
#include "player/player.hpp"

namespace palmora {
namespace {

struct Victims : GameTest {
    static constexpr Point middle{320, 240};

    // The pointer rests 100 px to his right, so figures spawned at middle plus a positive x stand
    // where he aims. The reference is good only until the next call, which builds a new arena.
    objPlayer& butcherHolding(Sprite sprite) {
        game.arena();
        objPlayer& butcher = *spawn(kindOf<objPigButcher>, middle).as<objPlayer>();
        game.step(3);
        butcher.sprite_index = sprite;
        game.pointAt(middle + Point{100, 0});
        game.step();
        return butcher;
    }
};

TEST_F(Victims, EveryHitSendsTheLastGirlCrawling) {
    // The rows at 20 px are blows at arm's length; those at 60 px must reach her across a gap.
    const struct {
        Sprite held;
        Key key;
        double range;
    } hits[] = {
        {sprPigWalkUnarmed, Key::MouseLeft, 20},
        {sprPigWalkHammer, Key::MouseLeft, 20},
        {sprPigWalkHammer, Key::MouseRight, 60},
        {sprPigWalkDoubleBarrel, Key::MouseLeft, 60},
    };
    for (const auto& hit : hits) {
        SCOPED_TRACE(nameOf(hit.held));
        butcherHolding(hit.held).ammo = 2;
        spawn(kindOf<objVictim5>, middle + Point{hit.range, 0});
        game.tap(hit.key);
        game.step(30);
        EXPECT_EQ(count<objEnemyCrawl>(), 1);
        // The extra parentheses keep the commas of the template arguments from splitting the
        // macro's argument.
        EXPECT_FALSE((exists<objVictim5, objDeadBody, objKnockedOut>()));
    }
}

TEST_F(Victims, APunchDoesNotFloorThoseWhoAreKeptForAnotherLesson) {
    for (const KindId kind : {kindOf<objVictim1>, kindOf<objVictim3>, kindOf<objVictim6>}) {
        butcherHolding(sprPigWalkUnarmed);
        spawn(kind, middle + Point{20, 0});
        game.tap(Key::MouseLeft);
        game.step(30);
        // Comparing two truth values covers both outcomes: objVictim1 must be knocked out, and the
        // other two must not.
        EXPECT_EQ(exists<objKnockedOut>(), kind == kindOf<objVictim1>) << nameOf(kind);
    }
}

TEST_F(Victims, ThoseWhoCannotGetUpAreNeverLeftLyingUnseen) {
    for (const KindId kind : {kindOf<objVictim3>, kindOf<objVictim5>, kindOf<objVictim6>}) {
        SCOPED_TRACE(nameOf(kind));
        game.arena();
        spawn(kindOf<objCop>, {40, 40}).sprite_index = sprCopAttackPunch;
        scrEnemyDieMelee(*spawn(kind, middle).as<objEnemy>());
        // Clears whoever the direct call left standing or crawling, so that the count of 2 below
        // belongs to the two figures spawned next.
        destroyAll<objEnemy, objEnemyCrawl>();

        spawn(kind, middle);
        // The bat flies along the upper row and the pellets along a row 100 px lower, so each
        // figure meets one kind of hit.
        launch(kindOf<objBat>, middle - Point{30, 0}, 0, 12);
        spawn(kind, middle + Point{0, 100});
        for (int pellet = 0; pellet < 3; ++pellet)
            launchFacing(kindOf<objBullet>, middle + Point{-30, 100}, 0, 12);
        game.step(10);
        EXPECT_FALSE(exists<objKnockedOut>());
        EXPECT_EQ(count<objEnemy>() + count<objDeadBody>() + count<objEnemyCrawl>(), 2);
        for (const Instance& corpse : all(kindOf<objDeadBody>))
            EXPECT_TRUE(corpse.sprite_index.get());
    }
}

TEST_F(Victims, TheCrawlerCannotBeFinishedWhileHerBoyfriendLives) {
    butcherHolding(sprPigWalkUnarmed);
    spawn(kindOf<objEnemyCrawl>, middle);
    // He stands far off in a corner: his existence alone blocks the finishing move, not his
    // closeness.
    spawn(kindOf<objVictim4>, {600, 40});
    game.tap(Key::Space);
    EXPECT_FALSE(exists<objPKillFinale>());
    destroyAll<objVictim4>();
    game.tap(Key::Space);
    EXPECT_TRUE(exists<objPKillFinale>());
    EXPECT_FALSE(exists<objPlayer>());
}

TEST_F(Victims, ThreePunchesStunTheButcherAndHeComesRoundWithHisWeaponAtRest) {
    objPlayer& butcher = butcherHolding(sprPigAttackHammer);
    const Instance& boyfriend = spawn(kindOf<objVictim4>, middle - Point{27, 0});
    game.step();
    EXPECT_EQ(butcher.sprite_index.get(), sprPigStunned);
    EXPECT_FALSE(butcher.active);
    game.step(300);
    // After 300 steps the stun has run out. Exactly three punches show that he stops hitting, and
    // the distance, up from 27 to at least 64, that he backs away.
    EXPECT_EQ(game.timesPlayed(sndPunch), 3);
    EXPECT_EQ(butcher.sprite_index.get(), sprPigWalkHammer);
    EXPECT_TRUE(butcher.active);
    EXPECT_GE(distance(boyfriend.position(), middle), 64);
}

TEST_F(Victims, NobodyReactsToAPlayerWhoIsNotThere) {
    butcherHolding(sprPigWalkUnarmed).destroy();
    spawn(kindOf<objBat>, middle);
    for (const KindId kind : {kindOf<objVictim2>, kindOf<objVictim4>, kindOf<objVictim45Idle>})
        spawn(kind, middle + Point{20, 0});
    // Twice as long as the couple dance when there is a player, so their still being idle shows
    // that they wait for one.
    game.step(200);
    EXPECT_TRUE(exists<objBat>());
    EXPECT_TRUE(exists<objVictim45Idle>());
    EXPECT_EQ(game.timesPlayed(sndPunch), 0);
}

TEST_F(Victims, TheCoupleDanceForAHundredStepsHoweverCloseHeIs) {
    butcherHolding(sprPigWalkUnarmed);
    spawn(kindOf<objVictim45Idle>, middle + Point{60, 0});
    // Pins the exact step: after 100 they are still together, and on the 101st both separate
    // figures exist.
    game.step(100);
    EXPECT_FALSE(exists<objVictim5>());
    game.step();
    EXPECT_EQ(count<objVictim4>() + count<objVictim5>(), 2);
}

TEST_F(Victims, TheNeckSnapLeavesACorpseAndGivesTheButcherBack) {
    game.arena();
    spawn(kindOf<objPigKillNeck>, middle);
    // The scene holds the room without a player for 66 steps; the 67th brings the sound, the
    // corpse and the butcher, 16 px below where it began.
    game.step(66);
    EXPECT_FALSE(exists<objPlayer>());
    game.step();
    EXPECT_EQ(game.timesPlayed(sndBonesBreak), 1);
    EXPECT_EQ(count<objDeadBody>(), 1);
    EXPECT_EQ(playerPosition(), (middle + Point{0, 16}));
}

} // namespace
} // namespace palmora
