/*
 * Feeds mouse, key and touch input to a floor and checks where the player aims, what the view
 * shows and which tutorial text is drawn. The fixture starts with a cop and one enemy 180 pixels
 * east of him, and the lesson tests swap that for a tutorial floor through enterFloor. Input given
 * through feed is taken up by the next game step, so a step comes between feeding and checking.
 * After game.tap the result can be read directly.
 */
#include "assets/figures.hpp"
#include "game/frame/frame_test.hpp"

namespace palmora {
namespace {

struct Aim : FrameTest {
    Aim() { enterFloor(rmLevelTest, {cop({200, 150}), {kindOf<objEGangStatic>, {380, 150}}}); }

    static Instance& enemy() { return *first(kindOf<objEnemy>); }
    // Takes shares of the picture from 0 to 1, so the tests do not depend on the window's size. In
    // a picture 800 wide that starts at 100, an across of 0.25 is window x 300.
    static void moveMouse(double across, double down) {
        const Box picture = pictureInWindow();
        feed::mouse({picture.left + picture.width() * across, picture.top + picture.height() * down});
    }
    void touchScreen() {
        // The press and the release each get a step of their own, so the game sees both.
        feed::touch(0, {170, 20});
        game.step();
        feed::lift(0);
        game.step();
    }
};

TEST_F(Aim, TheLastDeviceUsedAimsAndOnlyTouchShowsItsControls) {
    EXPECT_TRUE(global.xbox);
    EXPECT_NEAR(distance(global.aim(), player().position()), 64, tolerance);

    // Set by hand so that the mouse has something to clear.
    global.mobile_touch_aimfar = true;
    moveMouse(0.2, 0.8);
    game.step();
    EXPECT_FALSE(global.xbox);
    EXPECT_FALSE(global.mobile_touch_aimfar);
    EXPECT_TRUE(game.lastFrame().pointerHidden);
    for (const Instance& button : all(kindOf<obj_mobile_buttons>))
        EXPECT_FALSE(button.visible);

    touchScreen();
    EXPECT_TRUE(global.xbox);
    for (const Instance& button : all(kindOf<obj_mobile_buttons>))
        EXPECT_TRUE(button.visible);
}

TEST_F(Aim, TheBodyFacesThePointerInTheSameFrameWhileTheViewMoves) {
    // Walking shifts the view in every frame, and with it the place in the room under a resting
    // pointer. The body has to be turned after that shift, or its direction would lag a frame
    // behind.
    game.hold(Key::S);
    for (const double across : {0.1, 0.9, 0.3}) {
        moveMouse(across, 0.2);
        game.step();
        EXPECT_EQ(global.aim(), pointerInRoom());
        EXPECT_NEAR(player().dir, directionTo(player().position(), pointerInRoom()), tolerance);
    }
}

TEST_F(Aim, ShiftLeadsTheViewTowardThePointerAndSettlesWithThePlayerInSight) {
    destroyAll<objEnemy>();
    moveMouse(0.01, 0.5);
    game.hold(Key::Shift);
    // Long enough for the view to come to rest; the twenty steps after it may move it by no more
    // than a tenth of a pixel.
    game.step(120);
    const Point settled = view.corner();
    game.step(20);

    EXPECT_NEAR(distance(settled, view.corner()), 0, 0.1);
    // The view's centre must lie more than 180 pixels left of the player, while he stays at least
    // 16 pixels inside its right edge.
    EXPECT_LT(view.centre().x, player().x - 180);
    EXPECT_LT(player().x, view.x + view.width - 16);
    EXPECT_NEAR(player().dir, 180, 2);
}

TEST_F(Aim, AMiddleClickLockHoldsUntilClickedAgain) {
    game.pointAt(enemy().position());
    game.tap(Key::MouseMiddle);
    moveMouse(0.1, 0.1);
    // The pointer is now far from the enemy, so an aim that stays on him can come only from the
    // lock.
    game.step(5);
    EXPECT_EQ(global.aim(), enemy().position());

    game.tap(Key::MouseMiddle);
    EXPECT_EQ(global.aim(), pointerInRoom());
}

TEST_F(Aim, TheSystemPointerStaysHiddenThroughAFinishingMove) {
    moveMouse(0.5, 0.5);
    // Leaves the floor without a player, as it is while a finishing move plays.
    destroyAll<objPlayer>();
    game.step();
    EXPECT_TRUE(game.lastFrame().pointerHidden);
    EXPECT_TRUE(game.drew(effector()->sprite_index));
}

TEST_F(Aim, TouchAutoAimLocksTheNearestEnemyAndLetsGoWhenOff) {
    global.mobile_touch_autoaim = true;
    game.step();
    EXPECT_EQ(global.aim(), enemy().position());
    global.mobile_touch_autoaim = false;
    game.step();
    EXPECT_FALSE(global.enemy);
}

TEST_F(Aim, TheShotgunLessonFollowsWhatTheButcherHolds) {
    enterFloor(rmTutorialFloor2, {{kindOf<objPigButcher>, {100, 100}}, {kindOf<objShotgunWall>, {400, 100}}});
    EXPECT_TRUE(game.drewText("PICK UP THE SHOTGUN"));
    destroyAll<objShotgunWall>();
    // Puts the shotgun in his hands directly instead of playing the pick-up; the lesson goes by
    // this sprite.
    player().sprite_index = sprPigWalkDoubleBarrel;
    game.step();
    EXPECT_TRUE(game.drewText("PRESS [LMB] TO SHOOT"));
}

TEST_F(Aim, TheLockOnLessonLastsUntilTheLockHolds) {
    const auto armedButcherBeside = [&](std::vector<Placement> placed) {
        placed.push_back({kindOf<objPigButcher>, {100, 100}});
        placed.push_back({kindOf<objVictim6>, {300, 100}});
        enterFloor(rmTutorialFloor2, std::move(placed));
        // The shotguns go only after the floor has been entered, so a pile passed in placed has
        // already had its lesson, which sets the timer. Without a pile that lesson does not come
        // first.
        destroyAll<objShotgunWall>();
        player().sprite_index = sprPigWalkDoubleBarrel;
        game.step();
    };
    // The second lesson depends on the timer: still set, it asks to hold the mouse over the enemy,
    // and at 0 it names the scroll wheel.
    armedButcherBeside({{kindOf<objShotgunWall>, {100, 400}}});
    game.step(300);
    game.pointAt(first(kindOf<objVictim6>)->position());
    game.step();
    EXPECT_TRUE(game.drewText("HOLD MOUSE OVER ENEMY")) << "the shotgun's lesson set the timer, and nothing lowers it";
    game.tap(Key::MouseMiddle);
    EXPECT_TRUE(game.drewText("PRESS [LMB] TO SHOOT"));

    armedButcherBeside({});
    global.tutorialtime = 0; // No shotgun lesson came before.
    game.step();
    EXPECT_TRUE(game.drewText("PRESS [SCROLL WHEEL] TO LOCK ON"));
}

TEST_F(Aim, TheHammerIsSwungPastTheDoorAndThrownBeforeIt) {
    enterFloor(rmTutorialFloor1, {{kindOf<objPigButcher>, {100, 100}}, {kindOf<objHammer>, {120, 100}}, bystander()});
    EXPECT_TRUE(game.drewText("USE [RMB] TO PICK UP HAMMER"));
    destroyAll<objHammer>();
    game.step(300);
    EXPECT_TRUE(game.drewText("SWING WEAPON WITH [LMB]"));

    // This time no hammer lies on the floor, and an objVictim3 is present, which turns the lesson
    // from swinging to throwing.
    enterFloor(rmTutorialFloor1, {{kindOf<objPigButcher>, {100, 100}}, {kindOf<objVictim3>, {400, 400}}, bystander()});
    global.tutorialtime = 0; // As at the start of the game.
    game.step();
    EXPECT_TRUE(game.drewText("THROW WEAPON WITH [RMB]"));
}

} // namespace
} // namespace palmora
