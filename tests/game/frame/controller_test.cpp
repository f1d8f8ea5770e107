/*
 * Drives the level controller and its helpers on small made-up floors: the fade between rooms and
 * the song that goes with it, the restart offer, the pause, the camera and the merging of walls.
 * The fade tests request a room and count game steps until it arrives, while the camera, wall and
 * geometry tests call a function once and compare the result with worked values.
 */
#include "assets/songs.hpp"
#include "frame/camera.hpp"
#include "frame/geometry.hpp"
#include "frame/sound.hpp"
#include "frame/walls.hpp"
#include "game/frame/frame_test.hpp"

namespace palmora {
namespace {

using Controller = FrameTest;

TEST_F(Controller, AFadeOutLastsAsLongAsItIsDrawnOut) {
    defineFloor(rmDiner);
    // The steps grow much faster than the added amount: 7.5 doubles the plain 13 to 26, and 14.0
    // draws it out to 195.
    for (const auto& [added, lastStep] : {std::pair{0.0, 13}, {7.5, 26}, {10.5, 44}, {14.0, 195}}) {
        enterFloor();
        requestRoom(rmDiner);
        int steps = 0;
        // slowFadeOut is called again before every step of the fade. The limit of 400 turns a fade
        // that never ends into a wrong count instead of a hang.
        for (; !inRoom(rmDiner) && steps < 400; ++steps) {
            slowFadeOut(added);
            game.step();
        }
        EXPECT_EQ(steps, lastStep) << added;
    }
}

TEST_F(Controller, OnlyARequestWithASongTouchesTheMusic) {
    defineFloor(rmDiner);
    enterFloor();
    scrPlaySong(musMall);
    requestRoom(rmDiner, musDiner);
    game.step(6);
    // Six steps in, the old song is at half volume; at most seven more bring the room, 13 in all.
    EXPECT_DOUBLE_EQ(gainOf(musMall), global.mvol / 2);
    ASSERT_TRUE(game.until(rmDiner, 7));
    EXPECT_FALSE(isPlaying(musMall));

    for (const Room room : {rmLevelTest, rmDiner}) { // The second leaves by the controller that changed the song.
        game.step(fadeInFrames);
        requestRoom(room);
        ASSERT_TRUE(game.until(room, 13));
    }
    // Both later requests name no song, so musDiner must play on from its single start at full
    // gain.
    EXPECT_EQ(game.timesPlayed(musDiner), 1);
    EXPECT_EQ(gainOf(musDiner), global.mvol);
}

TEST_F(Controller, RestartIsOfferedToTheDeadExceptInTwoRooms) {
    for (const auto& [room, offered] :
         {std::pair{rmHighwayNight, false}, {rmNightmareFloor6, false}, {rmDiner, true}}) {
        enterFloor(room, {cop()});
        EXPECT_FALSE(game.drewText("PRESS R TO RESTART"));
        killPlayer();
        game.step();
        EXPECT_EQ(game.drewText("PRESS R TO RESTART"), offered);
        // With the HUD off, R has to follow the room's rule by itself and not depend on the text
        // being drawn.
        global.hud = false;
        game.tap(Key::R);
        EXPECT_EQ(scrMovingPlayerExists(), offered);
        global.hud = true;
    }
}

TEST_F(Controller, APauseKeepsWhatIsPersistentAndTheCarriedWeapon) {
    enterFloor(rmLevelTest, {cop()});
    Instance& companion = spawn(kindOf<objDecoration>, {});
    // A persistent instance would otherwise follow into the next room; the pause has to hold it
    // back and return it with the flag still set.
    companion.persistent = true;
    global.loadout = player().sprite_index;
    spawn(kindOf<objFloorCleared>, {});

    defineRoom(rmPause, {});
    game.tap(Key::Escape);
    // A second Escape during the way out must neither cancel the pause nor make rmPause the room
    // to return to.
    game.tap(Key::Escape);
    ASSERT_TRUE(game.until(rmPause, 1));
    EXPECT_FALSE((exists<objDecoration, objPlayer>()));
    EXPECT_TRUE(global.pausepicture);
    game.step(5);
    ASSERT_EQ(global.lastroom, rmLevelTest);
    game.enter(global.lastroom);

    EXPECT_TRUE(first(kindOf<objDecoration>)->persistent);
    EXPECT_TRUE(exists<objFloorCleared>());
    EXPECT_EQ(global.loadout, player().sprite_index.get());
    // Still paused on re-entry; the first step afterwards ends it.
    EXPECT_TRUE(global.paused);
    game.step();
    EXPECT_FALSE(global.paused);
    EXPECT_FALSE(contains(global.rooms, rmPause));
}

TEST_F(Controller, ViewLimits) {
    // Rooms limit each axis on their own: target (0, 0) gives x -240 in rmLevelTest but 36 in
    // rmBoatBelow1, with y -128 in both.
    const struct {
        Room room;
        Point target, corner;
    } cases[] = {
        {rmLevelTest, {0, 0}, {-240, -128}},   {rmLSDGate, {2000, 2000}, {185, 249}},
        {rmBoatBelow1, {0, 0}, {36, -128}},    {rmBankSideRoom, {2000, 2000}, {552, 392}},
        {rmOceanSide, {2000, 2000}, {160, 0}}, {rmHighwayNight, {2000, -50}, {0, 0}},
    };
    for (const auto& [room, target, corner] : cases) {
        game.arena(640, 480, room);
        scrCenterOn(target);
        EXPECT_EQ(view.corner(), corner) << nameOf(room);
    }
}

TEST_F(Controller, APanTiltsByWhereTheCallerStands) {
    game.arena();
    scrCameraPan(spawn(kindOf<objDecoration>, roomCentre() + polar(200, 45)), view.centre() + Point{100, 0});
    EXPECT_DOUBLE_EQ(view.x, 5);
    EXPECT_NEAR(view.angle, -1.25, tolerance);
}

TEST_F(Controller, WallsMergeIntoRunsOfAtMostFortyOfOneKind) {
    // The first piece lies twice at (0, 100), once from here and once from the loop, and must not
    // lengthen the run: five places of 32 make 160. That run ends at 260, just where a wall of
    // another kind begins, which must stay separate.
    std::vector<Placement> pieces{{kindOf<objEditorWallV>, {0, 100}}, {kindOf<objWoodWallV>, {0, 260}}};
    for (int piece = 0; piece < 5; ++piece)
        pieces.push_back({kindOf<objEditorWallV>, {0, 100.0 + 32 * piece}});
    // 41 pieces are one more than a run may hold: 40 * 32 = 1280 for the first wall and a second
    // wall for the rest.
    for (int piece = 0; piece < 41; ++piece)
        pieces.push_back({kindOf<objWoodWallH>, {32.0 * piece, 0}});
    for (int piece = 0; piece < 2; ++piece)
        pieces.push_back({kindOf<objDinerWindowTop>, {32.0 * piece, 50}});
    game.arena(1400, 480, rmLevelTest, pieces);
    scrWallReplace();

    EXPECT_EQ(count<objEditorWallV>(), 1);
    EXPECT_EQ(first(kindOf<objEditorWallV>)->bounds().height(), 160);
    EXPECT_EQ(count<objWoodWallV>(), 1);
    EXPECT_EQ(count<objWoodWallH>(), 2);
    EXPECT_EQ(first(kindOf<objWoodWallH>)->bounds().width(), 1280);
    EXPECT_EQ(count<objDinerWindowTop>(), 2);
}

TEST_F(Controller, ACornerClosesTheGapWhereWallsMeet) {
    game.arena(640, 480, rmLevelTest,
               {{kindOf<objEditorBrickWallH>, {100, 100}}, {kindOf<objEditorBrickWallV>, {132, 68}}});
    // The walls meet at (132, 100), and this point lies beyond the ends of both, so only a corner
    // piece can cover it.
    EXPECT_TRUE(atPoint<objWall>({136, 104}));
}

TEST(Geometry, RotatingTakesTheShortWayAndWrapsOnlyItsInput) {
    // Columns are current, target, step and result. From 350 to 10 the short way is up by 20, so a
    // step of 30 stops at 370, not wrapped to 10. An input of 365 counts as 5 and -5 as 355, which
    // then reaches 0 and 360. Exactly opposite, 180 turns downward.
    const double cases[][4] = {
        {350, 10, 5, 355}, {350, 10, 30, 370}, {365, 0, 10, 0}, {-5, 0, 10, 360}, {180, 0, 5, 175}};
    for (const auto& [current, target, step, result] : cases)
        EXPECT_EQ(scrRotate(current, target, step), result);
    // Angle 90 points up the screen, where y falls.
    EXPECT_EQ(scrPosDirY(1, 0, 90), -1);
}

} // namespace
} // namespace palmora
