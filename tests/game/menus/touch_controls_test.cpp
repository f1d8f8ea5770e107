/*
 * Feeds finger touches to the game and checks what the on-screen sticks and buttons make of them,
 * then checks the layout that places those controls: its built-in geometry, its save file and the
 * room where it is edited. A touch is followed by a few frames, since the globals and rooms
 * checked change only as the game steps. The editing tests build on the same finger helpers and
 * start inside the editing room.
 */
#include "frame/touch_layout.hpp"
#include "game/game_test.hpp"
#include "runtime/files.hpp"
#include "runtime/snapshot.hpp"

namespace palmora {
namespace {

constexpr Point leftStick{30, 138}, rightStick{242, 138}, shotButton{338, 128}, pauseButton{338, 20};
constexpr Point autoAimSwitch{25, 95}, emptySpace{170, 40};

struct Touching : GameTest {
    void settle() { game.step(12); }
    // Calling this again for a finger that is still down moves it, so a drag is two calls with no
    // lift between them.
    void put(int finger, Point at, int frames = 2) {
        feed::touch(finger, at);
        game.step(frames);
    }
    void lift(int finger = 0) {
        feed::lift(finger);
        game.step(2);
    }
    void tapAt(Point at) {
        put(0, at);
        lift();
    }
    // Reads the field by name and dereferences the first title screen, so it may be called only
    // while one exists.
    static int highlighted() { return findField(*first(kindOf<objTitleScreen>), "select")->read().integer(); }
};

TEST_F(Touching, OnePushOfTheLeftStickIsOneMenuKey) {
    game.enter(rmTitle);
    settle();
    put(0, leftStick + Point{0, 6}, 5);
    EXPECT_EQ(highlighted(), 0) << "six units is still the dead zone";
    // Held for 20 frames, the push moves the highlight once, from 0 to 1. Going straight on to the
    // far side does nothing, because only a return to the centre readies the stick for another
    // push.
    put(0, leftStick + Point{0, 12}, 20);
    put(0, leftStick + Point{0, -60}, 20);
    EXPECT_EQ(highlighted(), 1) << "the stick has not been back to the centre";
    put(0, leftStick);
    put(0, leftStick + Point{12, -12});
    EXPECT_EQ(highlighted(), 0);
}

TEST_F(Touching, AStickThatTheMouseHidesLetsGoOfItsFinger) {
    game.arena();
    settle();
    put(0, leftStick + Point{12, 0});
    game.pointAt({200, 100});
    game.step(2);
    // The finger lifts while the mouse has the controls hidden. Had the stick kept hold of finger
    // 0, its next touch on empty space would still be read as a push to the right.
    lift();
    put(0, emptySpace);
    EXPECT_TRUE(global.xbox);
    EXPECT_FALSE(global.mobile_touch_right);
}

TEST_F(Touching, TheRightStickAnswersAtOnceAndThenSmoothly) {
    game.arena();
    settle();
    put(1, rightStick + Point{30, 0});
    EXPECT_EQ(global.mobile_touch_rightthumb_x, 1);
    // In one frame the value goes from 1 towards -1 by a fifth of the way: 1 - 0.2 * 2 = 0.6. The
    // first push, by contrast, had reached its full value at once.
    put(1, rightStick + Point{-90, 0}, 1);
    EXPECT_NEAR(global.mobile_touch_rightthumb_x, 0.6, 1e-9);
    // Cleared by hand, so that only the lift can have set it again.
    global.checkautoagain = false;
    lift(1);
    EXPECT_EQ(global.mobile_touch_rightthumb_x, 0);
    EXPECT_TRUE(global.checkautoagain);
}

TEST_F(Touching, AButtonIsHeldUntilItsOwnFingerLifts) {
    game.arena();
    spawn(kindOf<objPlayerZebra>, {300, 200});
    settle();
    put(0, emptySpace);
    put(0, shotButton);
    EXPECT_FALSE(global.mobile_touch_shot) << "sliding onto a button does not press it";
    put(1, shotButton);
    put(1, emptySpace);
    // Finger 0 rests on the button but never pressed it, so lifting it releases nothing. Finger 1
    // pressed it and has since slid off, yet still holds it.
    lift(0);
    EXPECT_TRUE(global.mobile_touch_shot);
    lift(1);
    EXPECT_FALSE(global.mobile_touch_shot);

    tapAt(autoAimSwitch);
    EXPECT_TRUE(global.mobile_touch_autoaim);
    tapAt(autoAimSwitch);
    EXPECT_FALSE(global.mobile_touch_autoaim);
    tapAt(pauseButton);
    EXPECT_EQ(currentRoom(), rmPause);
}

/// What the control's picture covers at its own scale, which is the largest it is drawn at. A stick's ring is wider
/// than its knob.
Box pictureOf(const TouchLayout::Control& control) {
    if (control.isStick()) {
        // The ring is 29 units wide at scale 1, so at scale 2 it reaches 29 units to each side of
        // a centre one unit up and left of the control's position.
        const double ring = 29 * control.xscale / 2;
        return Box{-ring, -ring, ring, ring}.movedBy(Point{control.xx - 1, control.yy - 1});
    }
    const SpriteInfo& sprite = spriteInfo(Sprite(control.sprite));
    const Point scale{control.xscale, control.yscale};
    // The control's position is where the sprite's origin lands, so the corner lies back by the
    // scaled origin: an origin of 10 at scale 2 puts the left edge 20 units before xx.
    const Point corner{control.xx - sprite.origin.x * scale.x, control.yy - sprite.origin.y * scale.y};
    return Box{0, 0, sprite.width * scale.x, sprite.height * scale.y}.movedBy(corner);
}

TEST(TouchLayouts, TheBuiltInOneIsSeenWholeAndItsButtonsTakeTouchesApart) {
    const TouchLayout layout = TouchLayout::default_config();
    const Box screen{0, 0, touchSpace.x, touchSpace.y};
    for (const TouchLayout::Control& control : layout.controls) {
        const Box picture = pictureOf(control);
        EXPECT_TRUE(picture.left >= screen.left && picture.top >= screen.top && picture.right <= screen.right &&
                    picture.bottom <= screen.bottom)
            << control.key << " reaches " << picture.right << ", " << picture.bottom;
    }
    // The shot, grab, throw and pause buttons take a touch within a circle 7.5 times their scale across.
    std::vector<const TouchLayout::Control*> round;
    for (const TouchLayout::Control& control : layout.controls)
        if (isOneOf(control.sprite, "mobile_shot", "mobile_grab", "mobile_throw", "mobile_pause"))
            round.push_back(&control);
    // Without this a changed sprite name would shorten the list, and the loop below would pass
    // with fewer pairs compared.
    ASSERT_EQ(round.size(), 4);
    for (std::size_t a = 0; a < round.size(); ++a)
        for (std::size_t b = a + 1; b < round.size(); ++b)
            EXPECT_GE(distance({round[a]->xx, round[a]->yy}, {round[b]->xx, round[b]->yy}),
                      7.5 * (round[a]->xscale + round[b]->xscale))
                << round[a]->key << " and " << round[b]->key;
}

struct StoredLayout : GameTest {};

TEST_F(StoredLayout, IsKeptAsTheUserMadeItEvenOffTheScreen) {
    TouchLayout mine = TouchLayout::default_config();
    // Neither saving nor loading may pull these values back onto the screen.
    mine.controls[4].xx = 348;
    mine.controls[7].xx = 400;
    mine.controls[7].yy = -12;
    mine.save();
    const TouchLayout loaded = TouchLayout::load();
    EXPECT_EQ(loaded.controls[4].xx, 348);
    EXPECT_EQ((Point{loaded.controls[7].xx, loaded.controls[7].yy}), (Point{400, -12}));
}

struct EditingLayout : Touching {
    EditingLayout() {
        game.enter(rmMobileCustomize);
        game.step();
    }
    static const TouchLayout::Control& stick() { return global.mobile_config.controls.front(); }
};

TEST_F(EditingLayout, DragsResizesDimsAndSaves) {
    put(0, leftStick);
    put(0, {60, 60});
    lift();
    // The pause keeps the drag and the tap apart, since two quick taps can mean something else in
    // this room.
    game.step(30);
    tapAt({60, 60});
    for (int press = 0; press < 12; ++press)
        tapAt({249, 160});
    tapAt({20, 20});
    game.step(30);
    // Still the built-in brightness. The drag that follows, 80 units upwards, raises it to 0.9.
    EXPECT_EQ(global.mobile_config.brightness, 0.4);
    put(0, {170, 110});
    put(0, {170, 30});
    lift();
    game.step(30);

    // Lifting after 200 frames saves nothing, while 212 frames are enough to save and arrive in
    // the options.
    put(0, emptySpace, 200);
    lift();
    EXPECT_FALSE(saveFileExists(TouchLayout::fileName)) << "the long press was given up";
    put(0, emptySpace, 212);
    ASSERT_EQ(currentRoom(), rmOptions);
    EXPECT_EQ(readSaveFile(TouchLayout::fileName)->back(), '\0');
    const TouchLayout saved = TouchLayout::load();
    EXPECT_EQ((Point{saved.controls[0].xx, saved.controls[0].yy}), (Point{60, 60}));
    EXPECT_EQ(saved.controls[0].yscale, 3);
    EXPECT_DOUBLE_EQ(saved.brightness, 0.9);
    settle();
    // The stick in the options room is placed by the new layout, not just the file.
    EXPECT_EQ(first(kindOf<obj_mobile_stick>)->position(), (Point{60, 60}));
}

TEST_F(EditingLayout, ADoubleTapRestoresTheBuiltInLayout) {
    // Changed both in memory and on disk, as the double tap has to undo both. The first tap alone
    // must leave the 99 in place.
    global.mobile_config.controls.front().xx = 99;
    global.mobile_config.save();
    tapAt(emptySpace);
    EXPECT_EQ(stick().xx, 99);
    tapAt(emptySpace);
    EXPECT_EQ(stick().xx, 30);
    EXPECT_FALSE(saveFileExists(TouchLayout::fileName));
}

TEST_F(EditingLayout, AMouseCanLeaveIt) {
    feed::mouse({683, 100});
    game.hold(Key::MouseLeft);
    EXPECT_TRUE(game.until(rmOptions, 215));
}

TEST_F(EditingLayout, EscapeSavesAndLeavesAsTheLongPressDoes) {
    put(0, leftStick);
    put(0, {60, 60});
    lift();
    game.tap(Key::Escape);
    ASSERT_TRUE(game.until(rmOptions, 40));
    ASSERT_TRUE(saveFileExists(TouchLayout::fileName));
    EXPECT_EQ(TouchLayout::load().controls[0].xx, 60);
    // Gives the options room time to react to Escape, which it must not do for a press already
    // spent on leaving the editor.
    settle();
    EXPECT_EQ(currentRoom(), rmOptions) << "the same press went on to leave the options";
    EXPECT_EQ(first(kindOf<obj_mobile_stick>)->position(), (Point{60, 60}));
}

TEST_F(EditingLayout, AFileWithAForeignSpriteIsRefusedWhole) {
    for (const auto& [control, sprite] : {std::pair{0, "mobile_shot"}, {4, "spr_stick"}, {4, "mobile_left"}}) {
        TouchLayout layout = TouchLayout::default_config();
        // A mark to tell the outcomes apart: a loader that mended only the bad control would
        // return 1, whereas refusing the whole file gives the built-in 0.4.
        layout.brightness = 1;
        layout.controls[control].sprite = sprite;
        layout.save();
        EXPECT_EQ(TouchLayout::load().brightness, 0.4) << sprite;
    }
}

} // namespace
} // namespace palmora
