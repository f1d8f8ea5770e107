/*
 * Drives the level editor through simulated pointer, key and text input, then checks the menu bar,
 * the query boxes, the settings window and the dialogue panel by reading live instances and
 * globals. Input takes effect when the game steps, so the helpers follow each change with steps.
 * The fixture turns menu, entry and button numbers into screen positions. After a menu or box
 * closes, the editor's tools stay idle for a hold-off, which runEntry and answer wait out before
 * the next click on the level.
 */
#include "assets/figures.hpp"
#include "assets/fonts.hpp"
#include "game/editor/editor_fixture.hpp"

#include <array>

namespace palmora {
namespace {

struct EditorWindows : EditorTest {
    // The order gives the menu number that openMenu and runEntry take, so 0 is FILE and 3 is
    // OPTIONS.
    static constexpr std::array<std::string_view, 5> titles = {"FILE", "EDIT", "CREATE", "OPTIONS", "HELP"};

    // Adds up the drawn widths of the titles before this one, each followed by a gap of 12:
    // titleX(0) is 16, titleX(2) is 16 plus the widths of FILE and EDIT plus 24.
    static double titleX(int title) {
        double x = 16;
        for (int i = 0; i < title; ++i)
            x += textWidth(titles[i], fntTopMenu) + 12;
        return x;
    }
    /// A press and a release where the pointer is; the menu acts on the release.
    void pressAndRelease() {
        // Press and release each get a step of their own, so the game sees two separate states.
        game.hold(Key::MouseLeft);
        game.step();
        game.release(Key::MouseLeft);
        game.step();
    }
    void openMenu(int menu) {
        aimAt({titleX(menu) + 4, 8});
        // The bar slides, so it gets ten steps to come out before the press.
        game.step(10);
        pressAndRelease();
    }
    void runEntry(int menu, int entry) {
        openMenu(menu);
        // Rows are 16 high from y 20, and the 8 aims at the middle: entry 2 is pressed at 20 + 32
        // + 8 = 60.
        aimAt({titleX(menu) + 2, 20 + 16.0 * entry + 8});
        pressAndRelease();
        // Moving off the top edge lets the bar slide away; the steps outlast both the slide and
        // the hold-off, so a following click reaches the level.
        game.pointAt({500, 500});
        game.step(editor::holdOff + 12);
    }
    objTopMenu& menu() { return *first<objTopMenu>(); }
    void eraseTyping(int characters) {
        for (int i = 0; i < characters; ++i)
            game.tap(Key::Backspace);
    }
    /// Presses a button of the query box that is up.
    void answer(int button) {
        const objQuery* box = first<objQuery>();
        ASSERT_NE(box, nullptr);
        // Copied before the click, because answering takes the box away.
        const Box at = box->buttonBox(button);
        clickAt({at.left + 4, at.top + 4});
        game.step(editor::holdOff + 1);
    }
    std::string question() const {
        // Without a box the text is empty, so a comparison fails instead of reading through null.
        const objQuery* box = first<objQuery>();
        return box ? box->query : "";
    }
};

TEST_F(EditorWindows, AReleaseOverATitleOpensItsMenuAndTheNextOneClosesItRunningNothing) {
    openMenu(3);
    EXPECT_TRUE(menu().windowopen);
    EXPECT_EQ(menu().select, 3);
    // The pointer is still on the title, so this release closes the menu instead of choosing a
    // row.
    pressAndRelease();
    EXPECT_FALSE(menu().windowopen);
    EXPECT_TRUE(editor().gridon);
    // Entry 2 of this menu switches the grid, which is why the grid still being on shows that
    // closing the menu ran nothing.
    runEntry(3, 2);
    EXPECT_FALSE(editor().gridon);
    runEntry(3, 2);
    EXPECT_TRUE(editor().gridon);
    EXPECT_FALSE(menu().on);
    EXPECT_EQ(menu().factor, 0) << "the bar has slid away";
}

TEST_F(EditorWindows, WhileTheMenuIsOutAndForTenStepsAfterTheToolsStandStill) {
    chooseWall(0);
    aimAt({100, 8});
    game.step(2);
    ASSERT_TRUE(menu().on);
    // The pointer is now over the level, but the menu was out a moment ago, so this press must
    // place no wall.
    game.pointAt({100, 70});
    game.hold(Key::MouseLeft);
    game.step();
    game.release(Key::MouseLeft);
    game.step();
    EXPECT_EQ(count(kindOf<objEditorWallV>), 0);
    game.step(editor::holdOff);
    // Once the hold-off has passed, the same click at the same place lays its wall.
    clickAt({100, 70});
    EXPECT_EQ(count(kindOf<objEditorWallV>), 1);
}

TEST_F(EditorWindows, AnOpenBoxTakesThePressAndTheLevelBeneathIsLeftAlone) {
    chooseWall(0);
    game.press(Key::Escape);
    game.step();
    ASSERT_EQ(count(kindOf<objQuery>), 1);
    // One click where a wall would otherwise go and one further down, both beside the buttons;
    // neither may reach the level or close the box.
    clickAt({100, 70});
    clickAt({100, 600});
    EXPECT_EQ(count(kindOf<objEditorWallV>), 0);
    EXPECT_EQ(count(kindOf<objQuery>), 1) << "a press beside the buttons does nothing";
    answer(1);
    EXPECT_EQ(count(kindOf<objQuery>), 0);
    clickAt({100, 70});
    EXPECT_EQ(count(kindOf<objEditorWallV>), 1);
}

TEST_F(EditorWindows, ClearingAsksFirstAndNoLeavesTheLevelUntouched) {
    chooseWall(1);
    dragFrom({70, 70}, {150, 70});
    chooseTiles(0);
    clickAt({300, 300});
    // Here entry is the row in the EDIT menu, and question a part of the text its box must show.
    const struct {
        int entry;
        std::string_view question;
    } clears[] = {{0, "CLEAR ALL TILES?"}, {1, "CLEAR ALL WALLS?"}};
    for (const auto& clear : clears) {
        runEntry(1, clear.entry);
        EXPECT_NE(question().find(clear.question), std::string::npos) << question();
        answer(1);
        // Walls and tiles are both counted after each refusal, so clearing the wrong kind would
        // show too.
        EXPECT_EQ(count(kindOf<objEditorWallH>), 3);
        EXPECT_EQ(tilesOn(editor::floorLayer), 1u);
    }
    runEntry(1, 1);
    answer(0);
    EXPECT_EQ(count(kindOf<objEditorWallH>), 0);
    EXPECT_EQ(tilesOn(editor::cornerLayer), 0u) << "the posts go with their walls";
    EXPECT_EQ(tilesOn(editor::floorLayer), 1u);
}

TEST_F(EditorWindows, ANewLevelIsClearedOnlyOnceTheOldOneIsSavedOrGivenUp) {
    chooseWall(0);
    clickAt({100, 70});
    runEntry(0, 0);
    // The dialog's answer has to be waiting before YES opens it. An empty path stands for a
    // cancelled dialog, which must keep the wall.
    game.answerNextFilePick("");
    answer(0); // YES, save first: the dialog is cancelled
    game.step(3);
    EXPECT_EQ(count(kindOf<objEditorWallV>), 1);
    EXPECT_EQ(count(kindOf<objSelectPlayer>), 0);

    runEntry(0, 0);
    game.answerNextFilePick(game.saveFolder() + "/kept.kst");
    answer(0);
    game.step(3);
    EXPECT_EQ(count(kindOf<objEditorWallV>), 0);
    EXPECT_EQ(count(kindOf<objSelectPlayer>), 1);
}

TEST_F(EditorWindows, PlayingNeedsTheCharactersMarkersAndALoadedLevel) {
    spawn(kindOf<objSelectPlayer>, {0, 0});
    game.step(2);
    clickAt({500, characterRow(1) + 5});
    clickAt(settingsButton(0));
    game.step(editor::holdOff + 1);
    runEntry(0, 3);
    EXPECT_EQ(question(), "CAN'T RUN LEVEL!#-No player object detected!#-No player vehicle detected!");
    EXPECT_EQ(first<objQuery>()->option.size(), 3u);
    answer(2);
    chooseTab(4);
    clickAt({panel + 40, 100});
    clickAt({300, 300});
    clickAt({panel + 150, 100});
    clickAt({400, 300});
    // With both markers placed, an empty loadfile leaves the missing level as the sole complaint.
    global.loadfile.clear();
    runEntry(0, 3);
    EXPECT_EQ(question(), "CAN'T RUN LEVEL!#-No level is loaded to play!");
    EXPECT_EQ(currentRoom(), rmEditor);
}

TEST_F(EditorWindows, TheNameTakesTenCapitalsAndCancelKeepsEveryGlobal) {
    spawn(kindOf<objSelectPlayer>, {0, 0});
    game.step(2);
    clickAt({600, 248});
    eraseTyping(8); // typing goes on from the name the window shows
    feed::text("rooftopsandsky");
    game.step();
    clickAt({500, characterRow(3) + 5});
    const objSelectPlayer& window = *first<objSelectPlayer>();
    // The first ten of the fourteen letters remain, raised to capitals.
    EXPECT_EQ(window.levelname, "ROOFTOPSAN");
    EXPECT_EQ(window.available, (std::array<bool, 6>{false, false, false, false, true, false}));
    clickAt(settingsButton(1));
    // The window edits its own copies: button 1 drops them, while button 0 further down writes
    // them to the globals.
    EXPECT_EQ(global.levelname, "UNTITLED");
    EXPECT_EQ(global.player, 0);

    spawn(kindOf<objSelectPlayer>, {0, 0});
    game.step(2);
    clickAt({600, 248});
    // The cancelled name was dropped, so the new window starts from the eight letters of UNTITLED
    // again.
    eraseTyping(8);
    feed::text("docks");
    game.step();
    clickAt(settingsButton(0));
    EXPECT_EQ(global.levelname, "DOCKS");
    game.step(editor::holdOff + 1);
    game.hold(Key::Ctrl);
    game.press(Key::S);
    game.step();
    game.release(Key::Ctrl);
    const std::vector<FileRequest>& asked = game.lastFrame().fileRequests;
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].saving);
    EXPECT_EQ(asked[0].proposed, "DOCKS.kst") << "the save proposes the name typed";
    EXPECT_EQ(asked[0].pattern, "*.kst");
}

TEST_F(EditorWindows, ConfirmingTheSoldierRemovesTheGangButNotItsFatManOrTheDog) {
    chooseTab(2);
    // The enemy already chosen when the tab opens goes down first; it is the one that confirming
    // the soldier removes.
    clickAt({500, 350});
    clickAt({panel + 48 + 160 + 5, 96 + 72 + 5}); // the fat one
    clickAt({520, 350});
    clickAt({panel + 48 + 5, 96 + 144 + 5}); // the dog
    clickAt({540, 350});
    ASSERT_EQ(count(kindOf<objEditorEnemy>), 3);
    runEntry(3, 0);
    answer(0);
    ASSERT_EQ(count(kindOf<objSelectPlayer>), 1);
    game.step(2);
    clickAt({500, characterRow(3) + 5});
    clickAt(settingsButton(0));
    EXPECT_EQ(count(kindOf<objEditorEnemy>), 2);
    EXPECT_EQ(global.player, 3);
    EXPECT_EQ(editor().palette.currentetype, 4) << "the palette moves to the soldiers";
}

} // namespace
} // namespace palmora

namespace palmora {
namespace {

TEST_F(EditorWindows, QuittingAsksAndYesStartsTheGameOver) {
    game.press(Key::Escape);
    game.step();
    EXPECT_EQ(question(), "UNSAVED CHANGES WILL BE LOST!#ARE YOU SURE YOU WANT TO QUIT?");
    answer(2);
    EXPECT_EQ(currentRoom(), rmEditor) << "CANCEL returns to the editor";
    game.press(Key::Escape);
    game.step();
    answer(0);
    game.step(2);
    EXPECT_NE(currentRoom(), rmEditor);
    EXPECT_EQ(count(kindOf<objEditor>), 0);
}

} // namespace
} // namespace palmora

namespace palmora {
namespace {

TEST_F(EditorWindows, TheSongListOpensOnItsBoxChoosesARowAndScrollsNoFurtherThanTheLastTen) {
    spawn(kindOf<objSelectPlayer>, {0, 0});
    game.step(2);
    const objSelectPlayer& window = *first<objSelectPlayer>();
    const Point songBox{700, 464};
    clickAt(songBox);
    ASSERT_TRUE(window.windowopen);
    // The list begins at 488 - 8 = 480 with rows of 16, so 480 + 32 + 8 = 520 is the middle of the
    // row with index 2.
    clickAt({700, 488 - 8 + 16 * 2 + 8}); // the third row
    EXPECT_FALSE(window.windowopen);
    EXPECT_EQ(window.currentsong, 2);
    clickAt(songBox);
    clickAt(songBox);
    EXPECT_FALSE(window.windowopen) << "a press on the box closes it again";
    EXPECT_EQ(window.currentsong, 2);
    // Sixty presses are more than the 37 steps there are, so the end is reached. The list is
    // closed by now and still scrolls.
    for (int i = 0; i < 60; ++i)
        game.tap(Key::Down);
    EXPECT_EQ(window.startpos, 47 - 10);
    clickAt(settingsButton(0));
    EXPECT_EQ(global.mysong, 2);
}

} // namespace
} // namespace palmora

namespace palmora {
namespace {

TEST_F(EditorTest, TheDialoguePanelTakesTwoLinesOfAtMost32Characters) {
    auto& panel = spawn<objDialogueEditor>({1000, 64});
    game.step();
    clickAt({1010, 70});
    ASSERT_EQ(panel.write, 0);
    // 45 characters, of which the first 32 are kept.
    feed::text("THE TIDE COMES IN AT MIDNIGHT, AND SO DO THEY");
    game.step();
    EXPECT_EQ(panel.lines[0], "THE TIDE COMES IN AT MIDNIGHT, A");
    EXPECT_EQ(typedText().size(), 32u) << "the typing is cut with the line";
    clickAt({1010, 84});
    ASSERT_EQ(panel.write, 1);
    feed::text("BRING THE VAN");
    game.step();
    EXPECT_EQ(panel.lines[1], "BRING THE VAN");
    EXPECT_EQ(panel.lines[0].size(), 32u);
    aimAt({300, 300});
    const int frames = frameCount(sprDinerWaitress);
    // The index starts at 0, so one step up wraps to the last frame.
    game.tap(Key::WheelUp);
    EXPECT_EQ(panel.index, frames - 1) << "the wheel beside the panel steps the speaker's frame round";
    clickAt({300, 300});
    // -1 means that no line is being written.
    EXPECT_EQ(panel.write, -1);
}

} // namespace
} // namespace palmora
