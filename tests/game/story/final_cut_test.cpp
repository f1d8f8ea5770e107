/*
 * Plays the fourth chapter from the talk show through the apartment and the police station to the
 * film set, and tests its scenes one by one. A test enters through start, through arriveAt, which
 * empties the floors on the way to the one it wants, or through playRevengeTo, which goes on from
 * there to a chosen state of the girl's scene. Other helpers interrupt play with a death or a
 * pause. Since the bot reaches later rooms by playing, a fault on an early floor can also fail
 * tests of a later one.
 */
#include "assets/chapter4.hpp"
#include "assets/figures.hpp"
#include "assets/songs.hpp"
#include "assets/sounds.hpp"
#include "frame/checkpoint.hpp"
#include "game/game_test.hpp"
#include "player/death.hpp"
#include "playtest/autoplay/autoplayer.hpp"
#include "story/chapter4/revenge.hpp"
#include "story/chapter4/studio_light.hpp"
#include "story/scene.hpp"

namespace palmora {
namespace {

constexpr int aMinute = 60 * stepsPerSecond;
using Revenge = objGirlRevenge::State;

struct Chapter4 : GameTest {
    playtest::Autoplayer bot{game};

    static bool isInControl() { return livingPlayer() && livingPlayer()->active; }
    // Follows the pointer unchecked, so call it only in a room where she exists.
    static objGirlRevenge& girl() { return *first<objGirlRevenge>(); }

    // With the story the chapter opens on the talk show, without it on the first floor of the
    // station, and the wait is for whichever applies.
    void start(bool withStory) {
        game.chapter(4, withStory);
        ASSERT_TRUE(game.until(withStory ? rmTalkShow : rmPoliceStationFloor1, aMinute));
    }

    /// Walks through the station with nobody in the way.
    void arriveAt(Room floor) {
        start(false);
        // The condition also does the clearing: each time the bot asks whether he has arrived, the
        // enemies of any other room are removed. Those of the wanted floor are left for the test
        // to deal with.
        const auto arrived = [floor] {
            if (!inRoom(floor))
                destroyAll<objEnemy>();
            return inRoom(floor) && isInControl();
        };
        ASSERT_TRUE(bot.playUntil(arrived, 3 * aMinute));
    }

    // arriveAt leaves this floor's enemies in place, so they are removed here before the bot goes
    // on to the cell.
    void playRevengeTo(Revenge state) {
        arriveAt(rmPoliceStationFloor2Part2);
        destroyAll<objEnemy>();
        ASSERT_TRUE(bot.playUntil([state] { return girl().state == state; }, aMinute));
    }

    // Needs a living player. The 30 steps leave time for the death to play out before R is
    // pressed, and the last 5 for the restart to settle.
    void dieAndRestart() {
        scrPlayerDieShot(*livingPlayer(), 0, 1);
        game.step(30);
        game.tap(Key::R);
        game.step(5);
    }

    void pauseAndResume() {
        // Noted before the key is pressed, because the pause is a room of its own and currentRoom
        // would then name that.
        const Room room = currentRoom();
        game.tap(Key::Escape);
        ASSERT_TRUE(game.until(rmPause, 60));
        ASSERT_TRUE(bot.playUntil(room, 300));
    }

    void clickFrom(Point place) {
        livingPlayer()->moveTo(place);
        game.tap(Key::MouseLeft);
    }
};

TEST_F(Chapter4, PlaysFromTheTalkShowToTheSecondActWithAPauseInEveryRoom) {
    start(true);
    for (const Room room : {rmTalkShow, rmPigApartment1, rmPigApartment2, rmPoliceStationFloor1,
                            rmPoliceStationFloor2Part1, rmPoliceStationFloor2Part2, rmPoliceStationFloor2MovieSet}) {
        ASSERT_TRUE(bot.playUntil(room, 20 * aMinute)) << "stuck in " << nameOf(currentRoom());
        // Lets each room run for a while, so that the pause falls within its action rather than on
        // its first frame.
        game.step(100);
        pauseAndResume();
    }
    ASSERT_TRUE(bot.playUntil(rmScore, aMinute));
    // The extra parentheses keep the commas in the template list from splitting the macro's
    // argument.
    EXPECT_FALSE((exists<objGirlRevenge, objPlayer, objMaskDrop>()));
    ASSERT_TRUE(bot.playUntil(rmPart, aMinute));
    EXPECT_EQ(global.parttitle, "RISING");
    EXPECT_EQ(global.partsubtitle, "Second Act");
}

TEST_F(Chapter4, TheStationOpensAFreshLevel) {
    // Leaves a score and a finished flag behind, as an earlier level might, so that the reset can
    // be seen.
    global.myscore = 999;
    global.done = true;
    game.enter(rmPoliceStationFloor1);
    EXPECT_EQ(global.myscore, 0);
    EXPECT_FALSE(global.done);
}

TEST_F(Chapter4, TheStudioStandsStillBehindTheStaticAndRotsAfterTheInterview) {
    start(true);
    // The spotlights are missing after 15 steps and all 20 are there after 30, so they come on
    // somewhere in between.
    game.step(15);
    EXPECT_FALSE((exists<objHost, objSpotlight>()));
    EXPECT_TRUE(exists<obj_mobilecontroller>());
    game.step(15);
    EXPECT_EQ(count<objSpotlight>(), 20);

    ASSERT_TRUE(bot.playUntil([] { return exists<objPigInterviewStand>(); }, aMinute));
    EXPECT_FALSE(game.drew(tilStageRot));
    EXPECT_FALSE(game.drew(sprVessaDead));
    EXPECT_TRUE(isPlaying(sndPounding));

    // The light's nightmare flag marks the turn: what was not drawn just before it must be drawn
    // after it, and the pounding must have stopped.
    ASSERT_TRUE(bot.playUntil([] { return first<objTalkshowLight>()->nightmare; }, aMinute));
    EXPECT_TRUE(game.drew(tilStageRot));
    EXPECT_TRUE(game.drew(sprVessaDead));
    EXPECT_TRUE(game.drew(sprPigInterviewDirty));
    EXPECT_FALSE((exists<objAudience, objPigInterviewStand>()));
    EXPECT_FALSE(isPlaying(sndPounding));
    EXPECT_EQ(global.currentsong, musDream);

    ASSERT_TRUE(bot.playUntil(rmPigApartment1, aMinute));
    // Asked only after the studio has been left, so a second clap at any point in the show would
    // be counted.
    EXPECT_EQ(game.timesPlayed(sndThunder), 1);
    EXPECT_FALSE(isPlaying(sndStatic));
}

TEST_F(Chapter4, SheShutsTheDoorBehindHerAndTheNightFadesSlowly) {
    game.enter(rmPigApartment1);
    game.step(3);
    const Instance& door = *nearest(kindOf<objEditorDoorH>, {192, 320});
    // Waits for the door to swing first; otherwise the closed angle checked after she has gone
    // would say nothing about her shutting it.
    ASSERT_TRUE(game.stepUntil([&] { return door.image_angle != 0; }, aMinute));
    ASSERT_TRUE(game.stepUntil([] { return !exists<objGirlEscape>(); }, aMinute));
    EXPECT_EQ(door.image_angle, 0);
    // These 385 steps are used up by the failed wait, so the room has to change between 386 and
    // 395 steps after she leaves.
    EXPECT_FALSE(game.until(rmPigApartment2, 385));
    EXPECT_TRUE(game.until(rmPigApartment2, 10));
}

TEST_F(Chapter4, TheScriptAndThePhoneAnswerOnceAndTheArrestLeadsToTheFourthScene) {
    game.enter(rmPigApartment2);
    game.step(500);
    EXPECT_EQ(game.timesPlayed(sndPhoneCallEcho), 2);
    // Knocks come in threes, so any whole number of rounds passes, but not one broken off.
    EXPECT_EQ(game.timesPlayed(sndKnock) % 3, 0);

    for (const Point spot : {Point{284, 404}, Point{278, 356}}) {
        // Each spot is tried three times: from 40 to the left and 20 below, where nothing answers,
        // from the spot itself, and from the spot again once its talk is over.
        clickFrom(spot + Point{-40, 20});
        EXPECT_FALSE(isTalking());
        clickFrom(spot);
        ASSERT_TRUE(isTalking());
        ASSERT_TRUE(bot.playUntil([] { return !isTalking() && isInControl(); }, aMinute));
        clickFrom(spot);
        EXPECT_FALSE(isTalking());
    }
    // Another 600 steps must add no ring to the two already heard.
    game.step(600);
    EXPECT_EQ(game.timesPlayed(sndPhoneCallEcho), 2);

    ASSERT_TRUE(bot.playUntil(rmScene, aMinute));
    EXPECT_EQ(global.title, "FINAL CUT");
    EXPECT_EQ(global.subtitle, "4TH SCENE");
    EXPECT_EQ(global.level, rmPoliceStationFloor1);
}

TEST_F(Chapter4, RestartingTheFirstFloorReturnsToTheEndOfTheInterrogation) {
    arriveAt(rmPoliceStationFloor1);
    const int officers = count<objEnemy>();
    const int rings = game.timesPlayed(sndPhoneCallEcho);
    // Two lives, so that the state the restart returns to is shown to survive being used.
    for (int life = 0; life < 2; ++life) {
        ASSERT_TRUE(bot.playUntil([] { return !exists<objPoliceGuard>(); }, aMinute));
        // When the guard is gone there is one enemy more than on arrival, and the cell door no
        // longer blocks the way. Both are undone by the restart.
        EXPECT_EQ(count<objEnemy>(), officers + 1);
        EXPECT_FALSE(first(kindOf<objCellDoor>)->solid);

        dieAndRestart();
        ASSERT_EQ(currentRoom(), rmPoliceStationFloor1);
        EXPECT_TRUE(isInControl());
        EXPECT_FALSE((exists<objPigInterrogation, objConversation, objDeadBody>()));
        EXPECT_TRUE(first(kindOf<objCellDoor>)->solid);
    }
    game.step(400);
    EXPECT_EQ(game.timesPlayed(sndPhoneCallEcho), rings);
}

TEST_F(Chapter4, ARewindFromUpstairsBeginsTheInterrogationAgain) {
    arriveAt(rmPoliceStationFloor2Part2);
    // Unlike R on the first floor, this load goes back to before the interrogation, when there is
    // no player yet.
    ASSERT_TRUE(custom_game_load(levelSlot));
    game.step(10);
    EXPECT_TRUE(exists<objPigInterrogation>());
    EXPECT_FALSE(exists<objPlayer>());
    EXPECT_TRUE(bot.playUntil(rmScore, 60 * aMinute));
}

TEST_F(Chapter4, NobodyIsAttackedWhereHeArrives) {
    for (const Room floor : {rmPoliceStationFloor1, rmPoliceStationFloor2Part1, rmPoliceStationFloor2Part2}) {
        arriveAt(floor);
        game.step(5);
        const Point arrival = playerPosition();
        dieAndRestart();
        EXPECT_FALSE(game.stepUntil([] { return !livingPlayer(); }, 5 * stepsPerSecond)) << nameOf(floor);
        EXPECT_LT(distance(playerPosition(), arrival), 8);
        // With him gone, being in control on the next floor can only refer to the player who
        // arrives there.
        destroyAll<objPlayer>();
    }
}

TEST_F(Chapter4, TheCellOpensOnlyWithTheKeysAndFromRightInFrontOfTheLock) {
    arriveAt(rmPoliceStationFloor2Part2);
    destroyAll<objEnemy>();
    spawn(kindOf<objDeadBody>, {300, 388});
    // The scene cannot be taken back once it has begun, so the tries that must fail come before
    // the one that succeeds.
    const auto opensFrom = [this](double x) {
        livingPlayer()->moveTo({x, 366});
        game.step(2);
        return girl().hasBegun();
    };
    EXPECT_FALSE(opensFrom(657));
    clickFrom(first(kindOf<objKeys>)->position());
    // At 655 and 659 nothing happens and at 657 it opens, so the lock answers less than 2 to
    // either side.
    EXPECT_FALSE(opensFrom(655));
    EXPECT_FALSE(opensFrom(659));
    EXPECT_TRUE(opensFrom(657));
}

TEST_F(Chapter4, WalkingUpToAnyPartOfTheCellDoorFindsTheLock) {
    // These starts are 16 and 5 to the left of 657, where the lock answers in the test above, and
    // 14 to the right of it.
    for (const double x : {641, 652, 671}) {
        arriveAt(rmPoliceStationFloor2Part2);
        destroyAll<objEnemy>();
        livingPlayer()->moveTo({x, 390});
        game.hold(Key::W);
        EXPECT_TRUE(game.stepUntil([] { return girl().hasBegun(); }, stepsPerSecond)) << x;
        game.release(Key::W);
        destroyAll<objPlayer>();
    }
}

TEST_F(Chapter4, HerSevenShotsCannotBeTakenBackAndLeadToTheSet) {
    playRevengeTo(Revenge::Glaring);
    EXPECT_FALSE(effector()->drawrestart);
    // R must change nothing while no restart is offered: he is still on the floor and she is still
    // beside him.
    game.tap(Key::R);
    game.step(2);
    EXPECT_EQ(playerSprite(), sprPigDeadGirl);
    EXPECT_LT(distance(girl().position(), playerPosition()), 13);

    ASSERT_TRUE(bot.playUntil([] { return girl().state == Revenge::Spent; }, aMinute));
    EXPECT_EQ(game.timesPlayed(snd9mm), 7);
    EXPECT_TRUE(effector()->drawrestart);
    // Measured from the corner of the view. The new room shifts him by -480 and 48, and the view
    // must shift with him, so that on screen he does not move by as much as 1.
    const Point onScreen = playerPosition() - view.corner();
    const Point inCell = playerPosition();
    game.tap(Key::R);
    ASSERT_EQ(currentRoom(), rmPoliceStationFloor2MovieSet);
    EXPECT_EQ(playerPosition(), (inCell + Point{-480, 48}));
    EXPECT_LT(distance(playerPosition() - view.corner(), onScreen), 1);
}

TEST_F(Chapter4, HeDiesEvenIfHerBulletMisses) {
    playRevengeTo(Revenge::Firing);
    // Moves him 40 aside while she is firing.
    livingPlayer()->x += 40;
    ASSERT_TRUE(bot.playUntil([] { return girl().state == Revenge::Spent; }, aMinute));
    EXPECT_EQ(playerSprite(), sprPigDeadGirl);
}

TEST_F(Chapter4, SheGoesOnWithoutAPathToTheBody) {
    playRevengeTo(Revenge::Firing);
    // Replaces the room's grid with an empty one of 16 by 16, which offers her no way to him. She
    // has to reach the end from where she stands.
    global.grid = PathGrid(16, 16);
    const Point start = girl().position();
    ASSERT_TRUE(bot.playUntil([] { return girl().state == Revenge::Spent; }, aMinute));
    EXPECT_EQ(girl().position(), start);
}

} // namespace
} // namespace palmora
