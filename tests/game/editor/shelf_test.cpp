#include "game/editor/level_builder.hpp"
#include "game/game_test.hpp"
#include "runtime/files.hpp"
#include "runtime/snapshot.hpp"

#include <fmt/format.h>

namespace palmora {
namespace {

/// The custom levels' shelf over a save area that holds the levels it is given.
struct LevelShelf : GameTest {
    LevelBuilder builder{game.saveFolder()};

    void stock(int levels) {
        for (int i = 0; i < levels; ++i)
            builder.write(fmt::format("LEVEL{}", i), fmt::format("LEVEL {}", i), {LevelBuilder::Floor{}});
    }
    void enter() {
        game.enter(Room1);
        game.step(25);
    }
    double number(std::string_view name) const {
        Instance* browser = first(kindOf<obj_levelsList>);
        return browser ? findField(*browser, name)->read().number() : -99;
    }
    /// A finger put down on that point of the room.
    void touchAt(Point inRoom) {
        const Point inView = inRoom - view.corner();
        const Box picture = pictureInWindow();
        const Point inWindow{lerp(picture.left, picture.right, inView.x / view.width),
                             lerp(picture.top, picture.bottom, inView.y / view.height)};
        const Point window = windowSize();
        feed::touch(0, {inWindow.x * touchSpace.x / window.x, inWindow.y * touchSpace.y / window.y});
        game.step();
        feed::lift(0);
        game.step();
    }
};

TEST_F(LevelShelf, FiveLevelsMakeTwoRowsThatTheWheelStepsThroughWithinTheirEnds) {
    stock(5);
    enter();
    EXPECT_TRUE(game.drewText("LEVEL 4"));
    EXPECT_EQ(number("list_count"), 1);
    game.tap(Key::WheelUp);
    EXPECT_EQ(number("list"), 0);
    game.tap(Key::WheelDown);
    game.tap(Key::WheelDown);
    game.tap(Key::WheelDown);
    EXPECT_EQ(number("list"), 1);
    game.step(120);
    EXPECT_NEAR(number("list_yy"), -200, 1) << "the grid rests a row higher";
}

TEST_F(LevelShelf, AFolderWithoutAWholeHeaderIsLeftOffAndAnEmptyNameStillShows) {
    stock(1);
    ASSERT_TRUE(createSaveFolder("SHORT"));
    writeSaveFile("SHORT/level.kst", "ONLY A NAME\n");
    ASSERT_TRUE(createSaveFolder("NAMELESS"));
    writeSaveFile("NAMELESS/level.kst", "\n0\nSOMEONE\n");
    writeSaveFile("level.kst", "LOOSE\n0\nNOBODY\n"); // in the save area itself: no level
    enter();
    EXPECT_TRUE(game.drewText("LEVEL 0"));
    EXPECT_TRUE(game.drewText("by SOMEONE"));
    EXPECT_FALSE(game.drewText("ONLY A NAME"));
    EXPECT_FALSE(game.drewText("LOOSE"));
}

TEST_F(LevelShelf, AFingerOpensALevelAndTheShelfTakesNothingWhileItOpens) {
    stock(2);
    enter();
    // The save area lists its folders in an order of its own: the first tape is whichever is drawn first.
    std::string first;
    for (const DrawnText& text : game.lastFrame().picture.texts)
        if (first.empty() && text.text.starts_with("LEVEL "))
            first = text.text;
    touchAt({120, 160}); // the first tape
    EXPECT_TRUE(game.until(rmEditor, 3));
    touchAt({320, 160}); // the second, while the first is being handed over
    ASSERT_TRUE(game.until(rmScene, 10));
    EXPECT_EQ(global.levelname, first);
    EXPECT_EQ(count<obj_levelsList>(), 0);
}

TEST_F(LevelShelf, ASwipeScrollsAndOpensNothing) {
    stock(9);
    enter();
    game.pointAt({150, 420});
    game.hold(Key::MouseLeft);
    game.step(2);
    for (double y = 410; y >= 170; y -= 20) {
        game.pointAt({150, y});
        game.step();
    }
    game.release(Key::MouseLeft);
    game.step(2);
    EXPECT_TRUE(inRoom(Room1));
    EXPECT_EQ(number("list"), 1) << "released 250 pixels above where it began";
}

/// The shelf's hints name the press that the player is using: the mouse once it has moved, a finger once one has
/// touched the screen.
TEST_F(LevelShelf, ItsHintsSayClickToAMouseAndTapToAFinger) {
    struct Case {
        bool finger;
        std::string_view word, other;
    };
    for (const Case& device : {Case{false, "CLICK", "TAP"}, Case{true, "TAP", "CLICK"}, Case{false, "CLICK", "TAP"}}) {
        SCOPED_TRACE(device.word);
        if (device.finger) {
            feed::touch(0, {10, 10});
            game.step();
            feed::lift(0);
            game.step();
        } else {
            game.pointAt({200, 150});
            game.step();
            game.pointAt({210, 160});
            game.step();
        }
        enter();
        EXPECT_TRUE(game.drewText(fmt::format("{} IMPORT AT THE TOP RIGHT", device.word)));
        EXPECT_FALSE(game.drewText(fmt::format("{} IMPORT", device.other)));
        global.levelrefusal = "LEVEL0/level.kst, line 2: not a number";
        enter();
        EXPECT_TRUE(game.drewText(fmt::format("{} TO GO ON", device.word)));
        EXPECT_FALSE(game.drewText(fmt::format("{} TO GO ON", device.other)));
        game.tap(Key::Escape);
    }
}

} // namespace
} // namespace palmora
