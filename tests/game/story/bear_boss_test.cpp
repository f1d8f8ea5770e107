/*
 * Plays the bear fight from the son's arrival to either death. The tests build on each other's
 * stages: arrive enters the den and finds the bear, walkIn brings him to where the scene takes
 * over, sitOutTheIntro waits for the fight, and punchWithin fights it. The fixture keeps one
 * pointer to the bear, set by arrive and good only while the bear exists, whereas the son is
 * looked up anew on each call.
 */
#include "assets/figures.hpp"
#include "assets/player.hpp"
#include "assets/sounds.hpp"
#include "enemies/corpse.hpp"
#include "frame/effector.hpp"
#include "frame/exits.hpp"
#include "frame/globals.hpp"
#include "game/game_test.hpp"
#include "game/story/bear_den.hpp"
#include "player/death.hpp"
#include "story/chapter25/bear.hpp"
#include "story/scene.hpp"
#include "world/door.hpp"

// The bear's den, entered as from the floor before it.

namespace palmora {
namespace {

constexpr int intro = 120 + 20 + 120; ///< Feeding, rearing, standing.

struct BearBoss : GameTest {
    objBearBoss* bear = nullptr;

    // Null once he is dead, so code that runs during the fight must check it before use.
    objPlayer* son() { return livingPlayer(); }

    void arrive(Sprite holding = {}) {
        arriveInTheDen(game, holding);
        bear = first<objBearBoss>();
        ASSERT_TRUE(bear);
    }

    /// Walks him east by the keys until the scene has him, or he is that far in.
    void walkIn(double asFarAs = beyond) {
        game.hold(Key::D);
        game.stepUntil([&] { return !son()->active || son()->x >= asFarAs; }, 400);
        game.release(Key::D);
    }

    /// Through the rising, to the first step of the fight.
    void sitOutTheIntro() {
        walkIn();
        // The intro adds up to 260 steps; 30 more allow for the walk to his mark.
        ASSERT_TRUE(game.stepUntil([&] { return bear->state == objBearBoss::State::Fight; }, intro + 30));
    }

    // One door that is not solid is enough for false. A room without such doors would answer true.
    bool doorsLocked() {
        for (const objEditorDoorV& door : all<objEditorDoorV>())
            if (!door.solid)
                return false;
        return true;
    }

    /// Faces the bear and throws a punch once it is within `reach` of him, centre to centre.
    bool punchWithin(double reach, int maxFrames = 600) {
        return game.stepUntil(
            [&] {
                // Either one's death ends the wait, and this is checked before the bear's pointer
                // is used. A true result therefore says only that the fight is over, and callers
                // must look at who is left.
                if (!exists<objBearBoss>() || !son())
                    return true;
                game.pointAt(bear->position());
                if (distance(son()->position(), bear->position()) < reach)
                    game.press(Key::Z);
                return false;
            },
            maxFrames);
    }
};

TEST_F(BearBoss, NothingStirsUntilHeIsPastTheMarkAndThenHeIsWalkedOnToTheDoorsShutting) {
    arrive(sprSonWalkSword);
    EXPECT_EQ(son()->sprite_index, sprSonWalkUnarmed) << "he comes in empty-handed";
    walkIn(200);
    game.step(30);
    // The count still stands at its full 120 after 30 steps, so it has not begun to run.
    EXPECT_EQ(bear->wait, 120) << "the bear feeds on while he stands short of x 224";
    EXPECT_TRUE(son()->active);
    EXPECT_FALSE(doorsLocked());

    walkIn();
    EXPECT_FALSE(son()->active);
    EXPECT_FALSE(son()->aimon);
    // Control is taken before the mark at 248, and the scene walks him the rest of the way.
    EXPECT_LT(son()->x, 248);
    EXPECT_FALSE(doorsLocked()) << "they shut only once he stands on his mark";
    ASSERT_TRUE(game.stepUntil([&] { return son()->x >= 248; }, 20));
    EXPECT_NEAR(son()->dir, 0, 1e-5);
    game.step();
    EXPECT_TRUE(doorsLocked());
    // The doors are solid a step after he arrives, but their swing to angle 0 gets 20 more steps.
    game.step(20);
    for (const objEditorDoorV& door : all<objEditorDoorV>())
        EXPECT_NEAR(door.image_angle, 0, 1e-5);
}

TEST_F(BearBoss, ItFeedsRearsWithARoarStandsShakingTheRoomAndThenLetsHimGo) {
    arrive();
    walkIn();
    ASSERT_TRUE(game.stepUntil([&] { return bear->sprite_index == sprBearBossRise; }, 130));
    const double rearedAt = bear->x;
    EXPECT_TRUE(game.timesPlayed(sndBearRoar) == 1);
    // Rearing takes 20 steps, so after 25 the bear is already standing and holds frame 4.
    game.step(25);
    EXPECT_NEAR(bear->image_index, 4, 1e-5);
    // These 100 steps end 125 after the rise began, inside the 140 that rearing and standing take
    // together, so the shake must hold throughout.
    for (int standing = 0; standing < 100; ++standing) {
        game.step();
        EXPECT_NEAR(global.shake, 8 - 0.2, 1e-5) << "held at 8, less the step's settling, " << standing;
    }
    EXPECT_FALSE(son()->active);
    EXPECT_EQ(bear->x, rearedAt);
    ASSERT_TRUE(game.stepUntil([&] { return bear->state == objBearBoss::State::Fight; }, 120));
    EXPECT_EQ(bear->sprite_index, sprBearBossWalk);
    EXPECT_TRUE(son()->active);
    EXPECT_TRUE(son()->aimon);
}

TEST_F(BearBoss, OnlyABlowThatMeetsItsChargeKillsIt) {
    arrive();
    sitOutTheIntro();
    // Across the room it walks, and a swing at the air does nothing to it.
    punchWithin(beyond, 40);
    EXPECT_TRUE(exists<objBearBoss>());
    EXPECT_EQ(bear->sprite_index, sprBearBossWalk);

    ASSERT_TRUE(punchWithin(44));
    ASSERT_TRUE(son()) << "the bear got to him first";
    EXPECT_FALSE(exists<objBearBoss>());
    // Any body serves as a start; the loop then swaps in the bear's if there is one, and the
    // assertion after it rejects anything else.
    const objDeadBody* body = first<objDeadBody>(); // Among the mob's men, the one that moves.
    for (const objDeadBody& corpse : all<objDeadBody>())
        if (corpse.sprite_index == sprBearBossDead)
            body = &corpse;
    ASSERT_TRUE(body && body->sprite_index == sprBearBossDead);
    EXPECT_GT(body->speed, 0);
    // The kill opens the room again: at least one door is no longer solid.
    EXPECT_FALSE(doorsLocked());
    EXPECT_EQ(global.myscore, 0);
}

TEST_F(BearBoss, ABlowLandingAsItTouchesHimStillKillsIt) {
    arrive();
    sitOutTheIntro();
    ASSERT_TRUE(game.stepUntil([&] { return bear->sprite_index == sprBearBossRun; }, 600));
    // Already at his chest, mid-swing and turned to it.
    objPlayer& him = *son();
    // Puts the bear 12 px from his centre on the side it was coming from, so that its touch and
    // his punch fall in the same step. The punch has to win.
    bear->moveTo(him.position() + polar(12, directionTo(him.position(), bear->position())));
    ASSERT_TRUE(bear->overlaps(him));
    him.dir = directionTo(him.position(), bear->position());
    him.sprite_index = sprSonAttackPunch;
    game.step();
    EXPECT_FALSE(exists<objBearBoss>());
    EXPECT_TRUE(livingPlayer());
    EXPECT_FALSE(exists<objPlayerDieBear>());
}

TEST_F(BearBoss, IfItReachesHimItEatsHimAndGoes) {
    arrive();
    sitOutTheIntro();
    // He never swings here, so the bear vanishes by reaching him, not by dying.
    ASSERT_TRUE(game.stepUntil([&] { return !exists<objBearBoss>(); }, 600));
    EXPECT_FALSE(livingPlayer());
    // One player instance remains although none is living: the eaten body stands in his place.
    EXPECT_EQ(count(kindOf<objPlayer>), 1);
    const objPlayerDieBear* body = first<objPlayerDieBear>();
    ASSERT_TRUE(body);
    EXPECT_EQ(body->sprite, sprBearBossEat);
    EXPECT_TRUE(game.timesPlayed(sndBearEat) == 1);
}

} // namespace
} // namespace palmora
