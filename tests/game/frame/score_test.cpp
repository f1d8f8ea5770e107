/*
 * Plays short stretches of a real game and compares the score globals, the panels and the score
 * screen with what a player should see. Each test puts a room in place, changes globals or the
 * player directly, steps a fixed number of frames, and then reads globals, drawn text or
 * instances. Most of the checks are about timing: the step counts mark the frame on which a
 * payout, a banner or a line of text appears, so a changed delay in the game shows up here as a
 * failure.
 */
#include "assets/figures.hpp"
#include "assets/songs.hpp"
#include "assets/sounds.hpp"
#include "frame/score.hpp"
#include "game/frame/frame_test.hpp"

namespace palmora {
namespace {

struct Score : FrameTest {
    void leaveScoreScreen() {
        game.enter(rmScore);
        // Waiting out the fade-in means neither press is spent on cutting it short: the first asks
        // for the totals, the 15 steps let them appear, and the second leaves.
        game.step(fadeInFrames);
        game.tap(Key::Z);
        game.step(15);
        game.tap(Key::Z);
        // An ASSERT in a helper returns from the helper alone, so a calling test runs on after a
        // failure and needs its own check of the room.
        ASSERT_TRUE(game.stepUntil([] { return !inRoom(rmScore); }, 40));
    }
};

TEST_F(Score, AChainPaysOutOverWhereThePlayerLastStood) {
    enterFloor(rmLevelTest, {cop()});
    scrInitScore();
    scoreKill({}, meleeKillPoints);
    game.step(100);
    // The second kill comes 100 steps after the first and still counts into the same chain, as the
    // 2xCOMBO below shows.
    scoreKill({}, shotKillPoints);
    // With the player gone, the payout has to use a remembered position. Both kills were scored at
    // the origin, so (320, 216) can't have come from them.
    destroyAll<objPlayer>();
    game.tap(Key::H);
    game.step(300);
    game.press(Key::H);
    game.step(180);
    // Kill points are in the score at once, while the chain bonus is still pending. Two steps
    // later it adds 1500, which takes 1200 to 2700 and resets the combo.
    EXPECT_EQ(global.myscore, 1200);

    game.step(2);
    EXPECT_EQ(global.myscore, 2700);
    EXPECT_EQ(global.combo, 0);
    EXPECT_TRUE(game.drewText("2xCOMBO"));
    EXPECT_EQ(first(kindOf<objPoints>)->position(), (Point{320, 216}));
}

// The execution itself still pays its 1000; what stays away in the tutorial is the chain and the
// floating points.
TEST_F(Score, TutorialKillsStartNoChain) {
    enterFloor(rmTutorialFloor1);
    scoreKill({}, executionPoints);
    EXPECT_EQ(global.myscore, 1000);
    EXPECT_EQ(global.combo, 0);
    EXPECT_FALSE(exists<objPoints>());
}

// The sprite decides before the ammunition does: 7 rounds read "07" with a gun in hand but "No
// Gun" when unarmed, and 0 with a gun reads "Empty". One-digit counts are padded to two.
TEST_F(Score, TheAmmunitionPanelReadsTheGunInHand) {
    const struct {
        Sprite held;
        int ammo;
        const char* text;
    } cases[] = {{sprCopWalk9mm, 7, "07"}, {sprCopWalkShotgun, 0, "Empty"}, {sprCopWalkUnarmed, 7, "No Gun"}};
    enterFloor(rmLevelTest, {cop()});
    for (const auto& [held, ammo, text] : cases) {
        player().sprite_index = held;
        player().ammo = ammo;
        game.step();
        EXPECT_TRUE(game.drewText(text)) << text;
    }
}

TEST_F(Score, ADeathTakesTheGunPanelAwayUnlessThePartnerStillHoldsAGun) {
    for (const bool partner : {false, true}) {
        std::vector<Placement> placed = {cop()};
        if (partner)
            placed.push_back({kindOf<objPlayerSwanGun>, {300, 240}});
        enterFloor(rmLevelTest, placed);
        player().sprite_index = sprCopWalk9mm;
        game.step(20);
        // An offset of 0 is the panel fully in view and -panelHidden fully out; 20 steps are
        // enough to travel between them.
        ASSERT_EQ(effector()->ammox, 0) << partner;
        killPlayer();
        game.step(20);
        EXPECT_EQ(effector()->ammox, partner ? 0 : -objEffector::panelHidden) << partner;
    }
}

TEST_F(Score, TheHenchmansObjectiveHoldsDuringAFinishingMove) {
    enterFloor(rmLevelTest, {cop()});
    // The objective follows global.level, not the room being played, which is rmLevelTest
    // throughout.
    global.level = rmHenchmanLevel1Floor1;
    global.done = true;
    game.step();
    EXPECT_TRUE(game.drewText("GET THE BAG"));
    player().sprite_index = sprHenchmanWalkBag;
    // No step runs between the sprite change and the removal, so the text has to change without a
    // frame in which the player was seen carrying the bag.
    destroyAll<objPlayer>();
    game.step();
    EXPECT_TRUE(game.drewText("GO TO CAR"));
}

TEST_F(Score, AFloorClearsOnceWhenNothingThreatensThePlayer) {
    enterFloor(rmMallFloor1, {{kindOf<objPlayerDead>, {}}});
    EXPECT_FALSE(effector()->clear);
    destroyAll<objPlayer>();
    game.step(5);
    // Five steps have passed, so a count of one also shows that the clear isn't repeated on each
    // step.
    EXPECT_EQ(count<objFloorCleared>(), 1);
    game.step(130);
    EXPECT_FALSE(exists<objFloorCleared>());
    EXPECT_EQ(global.done_rooms, 1);
    EXPECT_FALSE(global.done);
}

TEST_F(Score, TheFirstFloorClearsAtItsSeventhKill) {
    enterFloor(rmFansLevel1Floor1, {bystander()});
    // The check at the top of each pass sees 0 to 6 kills and no clear; the seventh kill is
    // counted in the last pass. Nothing here removes the bystander, so the count alone clears the
    // floor.
    for (int kill = 0; kill < 7; ++kill) {
        EXPECT_FALSE(effector()->clear);
        countRoomKill();
        game.step();
    }
    EXPECT_TRUE(exists<objFloorCleared>());
}

TEST_F(Score, AQuotaEndsItsLevelAndDoesNotOutliveIt) {
    // With a quota of 3, done is still false after two rooms and turns true on entering the third,
    // without a floor banner.
    global.rooms_quote = 3;
    for (const Room room : {rmStripClubEntrance, rmStripClubBackRoom, rmStripClubChangingRoom}) {
        EXPECT_FALSE(global.done);
        enterFloor(room);
    }
    EXPECT_TRUE(global.done);
    EXPECT_FALSE(exists<objFloorCleared>());
    EXPECT_TRUE(isPlaying(musLevelClear));
    game.step(110);
    EXPECT_FALSE(exists<objLevelCleared>());

    game.enter(rmScore);
    EXPECT_EQ(global.rooms_quote, -1);
    // done is cleared by hand and the quota is back at -1, so the boat room has to finish its
    // level by itself.
    global.done = false;
    enterFloor(rmBoatBelow3);
    EXPECT_TRUE(global.done);
}

TEST_F(Score, TheScreenShowsTheTrueTimeAfterTwoPresses) {
    global.myscore = 90'000;
    // 65 seconds make 1:5, with no padding of the seconds, and the 31 steps left over read as
    // .500, half a second.
    global.leveltime = 65 * stepsPerSecond + 31;
    game.enter(rmScore);
    game.pointAt({});
    game.tap(Key::MouseLeft);
    EXPECT_TRUE(game.drewText("90000"));
    game.step();
    game.tap(Key::Z);
    // The total stays hidden for 14 steps after the press and appears on the fifteenth.
    game.step(14);
    EXPECT_FALSE(game.drewText("TOTAL TIME"));
    game.step();
    EXPECT_TRUE(game.drewText("TOTAL TIME: 1:5.500"));
}

TEST_F(Score, TheLevelScoreStandsAloneAndNoGradeIsMadeUp) {
    global.myscore = 4'200;
    game.enter(rmScore);
    for (int press = 0; press < 2; ++press) {
        game.tap(Key::Z);
        game.step(20);
        for (const std::string_view broken : {"/", "nAn", "NaN", "GRADE"})
            EXPECT_FALSE(game.drewText(broken)) << broken << " after press " << press + 1;
    }
    EXPECT_TRUE(game.drewText("4200"));
    EXPECT_TRUE(game.drewText("TOTAL TIME"));
}

TEST_F(Score, APressWhileTheScreenIsWhiteWhitensItAgain) {
    game.enter(rmScore);
    game.tap(Key::Z);
    game.tap(Key::Z);
    game.step(9);
    game.tap(Key::Z);
    // Three presses, two punches: the one made straight after entering is silent.
    EXPECT_EQ(game.timesPlayed(sndPunch), 2);
    // Nine steps had already passed since the second press, so without a restart the total would
    // show after six more. It takes the full 15 again, counted from the third press.
    game.step(14);
    EXPECT_FALSE(game.drewText("TOTAL TIME"));
    game.step();
    EXPECT_TRUE(game.drewText("TOTAL TIME"));
}

TEST_F(Score, TheScreenLeadsOnWithTheRightSongAtFullVolume) {
    // The room entered can be a card shown before the level, as in the second row. The rmPart row
    // stays last because nextlevel is checked after the loop.
    const struct {
        Room level, entered;
        Song song;
    } cases[] = {
        {rmPizzaPlace, rmPizzaPlace, musAftermath},
        {rmFansLevel2Floor1, rmScene, musExecution},
        {rmPart, rmPart, musTikiBar},
    };
    global.parttitle = "CLIMAX";
    for (const auto& [level, entered, song] : cases) {
        defineRoom(entered, {});
        global.level = level;
        leaveScoreScreen();
        EXPECT_EQ(currentRoom(), entered);
        EXPECT_TRUE(isPlaying(song));
        // Leaving the screen fades the sound, and that fade must not carry over to the next song.
        EXPECT_EQ(gainOf(song), global.mvol);
    }
    EXPECT_EQ(global.nextlevel, rmTikiBar);
}

} // namespace
} // namespace palmora
