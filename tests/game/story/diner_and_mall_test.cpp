/*
 * Drives the second chapter with the autoplayer, single clicks and counted steps, from the diner
 * through two mall floors to the score and the tape. Tests of one room begin with start, which
 * waits for the room and for a player in control; from there, clearing the enemies and letting the
 * bot ride on reaches the next floor. Results are read from the shared global state and from
 * counts of visible instances. The last test skips the chapter and sets up an arena for each room.
 */
#include "assets/chapter2.hpp"
#include "assets/sounds.hpp"
#include "frame/checkpoint.hpp"
#include "game/game_test.hpp"
#include "playtest/autoplay/autoplayer.hpp"
#include "story/police_aim.hpp"
#include "story/scene.hpp"

namespace palmora {
namespace {

// Counted in steps: 620 for ten seconds is 62 steps to a second, which makes tenMinutes 37200.
constexpr int tenSeconds = 620;
constexpr int tenMinutes = 60 * tenSeconds;

struct Chapter2 : GameTest {
    playtest::Autoplayer bot{game};

    static bool isInControl() { return livingPlayer() && livingPlayer()->active; }

    // The diner starts with the story and the other rooms without it. The helper returns void
    // because the ASSERT macros can only be used in such functions.
    void start(Room room) {
        game.chapter(2, room == rmDiner);
        ASSERT_TRUE(game.until(room, 3 * tenSeconds));
        ASSERT_TRUE(game.stepUntil(isInControl, 3 * tenSeconds));
    }

    /// Leaves him in the lift, on arrival.
    void clearFloorAndRideTo(Room room) {
        destroyAll<objEnemy>();
        ASSERT_TRUE(bot.playUntil(room, 3 * tenSeconds));
    }

    // Adds each visible flag as 0 or 1, so an instance that exists but is hidden does not count.
    static int shown(KindId kind) {
        int number = 0;
        for (const Instance& one : all(kind))
            number += one.visible;
        return number;
    }
};

TEST_F(Chapter2, PlaysFromTheDinerThroughTheScoreToTheTape) {
    game.chapter(2, true);
    // Each leg starts where the one before it ended. The first mall floor is listed twice because
    // he rides up and comes back.
    for (const Room room : {rmDiner, rmScene, rmMallFloor1, rmMallFloor2, rmMallFloor1, rmScore, rmVHS})
        ASSERT_TRUE(bot.playUntil(room, tenMinutes)) << testing::PrintToString(room);
    EXPECT_TRUE(global.rewind);
}

TEST_F(Chapter2, PlaysWithoutTheStory) {
    game.chapter(2, false);
    EXPECT_TRUE(bot.playUntil(rmVHS, 2 * tenMinutes));
}

TEST_F(Chapter2, OnlyAClickAtTheCounterOrdersCoffeeAndHeFinishesItBeforeHeLeaves) {
    start(rmDiner);
    game.tap(Key::MouseLeft);
    EXPECT_FALSE(isTalking());

    ASSERT_TRUE(bot.playUntil(isTalking, tenSeconds));
    EXPECT_EQ(shown(kindOf<objDinerCup>), 0);
    // Destroying the conversation takes the place of reading it, and the step lets the scene
    // react. The check at the top of the loop means the order may not be done until the fourth
    // message is gone.
    for (int message = 0; message < 4; ++message) {
        EXPECT_FALSE(global.done);
        destroyAll<objConversation>();
        game.step();
    }
    EXPECT_TRUE(global.done);
    EXPECT_FALSE(isInControl());

    ASSERT_TRUE(game.stepUntil(isInControl, 110));
    EXPECT_EQ(shown(kindOf<objDinerCup>), 1);
    EXPECT_EQ(count<objChange>(), 6);
}

TEST_F(Chapter2, MrPellIsGlimpsedOnceOnTheWayToTheCounter) {
    start(rmDiner);
    int glimpses = 0;
    // The condition doubles as a probe: while the bot plays, it adds up the tables drawn with
    // frame 3, and its answer ends the walk once the order is done.
    bot.playUntil(
        [&] {
            for (const DrawnSprite& drawn : game.lastFrame().picture.sprites)
                glimpses += drawn.sprite == sprDinerTable && drawn.frame == 3;
            return global.done;
        },
        3 * tenSeconds);
    EXPECT_NEAR(glimpses, 10, 1);
}

TEST_F(Chapter2, NobodyComesForHimAtTheCarOrInTheLift) {
    start(rmMallFloor1);
    game.step(tenSeconds);
    EXPECT_TRUE(isInControl());
    EXPECT_EQ(shown(kindOf<objPoliceCar>) + shown(kindOf<objPoliceAim>) + shown(kindOf<objPolicePoint>), 0);

    clearFloorAndRideTo(rmMallFloor2);
    game.step(tenSeconds);
    EXPECT_TRUE(isInControl());
}

TEST_F(Chapter2, ThePatrolStopsHimSeesTheBadgeAndLetsHimGoEvenAfterAReloadAndAPause) {
    start(rmMallFloor1);
    clearFloorAndRideTo(rmMallFloor2);
    clearFloorAndRideTo(rmMallFloor1);
    game.step(60);
    // The exact counts below fail both if the reload loses the patrol and if it brings a second
    // one.
    game.tap(Key::R);
    game.step(60);
    EXPECT_EQ(shown(kindOf<objPoliceCar>), 2);
    EXPECT_EQ(shown(kindOf<objPoliceAim>), 4);

    ASSERT_TRUE(bot.playUntil(isTalking, 2 * tenSeconds));
    // Puts a bat in his hands in the middle of the talk; it has to lie in the world as objBat by
    // the time the badge is out.
    livingPlayer()->sprite_index = sprCopWalkBat;
    ASSERT_TRUE(bot.playUntil([] { return playerSprite() == sprCopBadge; }, tenSeconds));
    EXPECT_TRUE(exists<objBat>());
    game.tap(Key::Escape);
    game.step(30);
    EXPECT_FALSE(isInControl());

    ASSERT_TRUE(bot.playUntil([] { return inRoom(rmMallFloor1) && isInControl(); }, tenSeconds));
    EXPECT_EQ(playerSprite(), sprCopWalkUnarmed);
    game.step(60);
    for (const objPoliceAim& officer : all<objPoliceAim>())
        EXPECT_EQ(officer.image_index, 3);
    EXPECT_TRUE(bot.playUntil(rmScore, tenSeconds));
}

TEST_F(Chapter2, ARewindFromTheReturnSendsThePatrolAwayAndRefillsBothFloors) {
    start(rmMallFloor1);
    clearFloorAndRideTo(rmMallFloor2);
    clearFloorAndRideTo(rmMallFloor1);
    ASSERT_TRUE(custom_game_load(levelSlot));
    game.step(tenSeconds / 2);
    ASSERT_TRUE(inRoom(rmMallFloor1) && isInControl());
    EXPECT_EQ(shown(kindOf<objPoliceCar>) + shown(kindOf<objPoliceAim>), 0);
    // The floors were emptied on the way here, so these enemies can only have come back with the
    // load.
    EXPECT_TRUE(exists<objEnemy>());
    clearFloorAndRideTo(rmMallFloor2);
    EXPECT_TRUE(exists<objEGangFat>());
}

TEST_F(Chapter2, AnOfficerToldToFireNeverRunsDryButHoldsItWhileTheMallIsUncleared) {
    for (const Room room : {rmMallFloor1, rmNightmareFloor6}) {
        game.arena(640, 480, room);
        global.done = false;
        auto& officer = spawn<objPoliceAim>({100, 100});
        officer.fire = true;
        officer.reload = 0;
        // At one shot every 21 steps, 420 steps make 20 shots.
        game.step(21 * 20);
        EXPECT_EQ(game.timesPlayed(snd9mm), room == rmMallFloor1 ? 0 : 20);
    }
}

} // namespace
} // namespace palmora
