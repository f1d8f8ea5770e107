/*
 * Works the tape shelf by keys, mouse and touch, then checks what happens when a chosen level has
 * no room to enter, and finally the plain scene list. Control on the shelf runs inwards from the
 * row of boxes to the tapes of one box, to an open tape with its question, and from there through
 * a fade to the scene; Escape and X go back out. Animations block input for a while, which is why
 * the waits between keys are part of what is tested.
 */
#include "assets/songs.hpp"
#include "assets/sounds.hpp"
#include "frame/checkpoint.hpp"
#include "frame/sound.hpp"
#include "game/game_test.hpp"
#include "menus/chapter_shelf.hpp"
#include "runtime/files.hpp"

namespace palmora {
namespace {

using Level = objBoxSelector::Level;

// Passes through the title first, so the title song is already playing when the shelf opens.
struct Shelf : GameTest {
    Shelf() {
        game.enter(rmTitle);
        visit();
    }

    // Tests also call this midway to get a new shelf standing at its first box. The 145 steps let
    // it settle before keys are sent.
    void visit() {
        game.enter(rmLevelSelect);
        game.step(145);
    }
    // Needs the shelf's room to be current, as the result of first is dereferenced unchecked.
    // Looking it up on each call avoids holding a reference across a visit.
    static objBoxSelector& shelf() { return *first<objBoxSelector>(); }
    static TapeBox& box() { return shelf().currentBox(); }

    /// Each key is followed by a wait.
    void type(std::initializer_list<Key> keys, int wait = 0) {
        for (const Key key : keys) {
            game.tap(key);
            game.step(wait);
        }
    }
    // Counts from the first box and tape, so it has to follow a fresh visit. The waits cover the
    // box opening, each tape change and the tape opening.
    void openTape(int boxNumber, int tape) {
        for (int i = 0; i < boxNumber; ++i)
            type({Key::D});
        type({Key::Enter}, 40);
        for (int i = 0; i < tape; ++i)
            type({Key::Right}, 20);
        type({Key::Z}, 80);
    }
};

TEST_F(Shelf, TheRowAndTheTapesWrapAndATapeChangeCannotBeHurried) {
    type({Key::A}, 20);
    EXPECT_TRUE(game.drewText("THE ABYSS"));
    // From the last box, Right goes round to the first and D on to the second, which Z opens.
    type({Key::Right, Key::D, Key::Z}, 40);
    // Without a wait between them the two presses count once: from the first tape backwards round
    // to the fourth.
    type({Key::S, Key::S});
    game.step(30);
    EXPECT_TRUE(game.drewText("FINAL CUT"));
    EXPECT_TRUE(game.drewText("4th Scene"));
    EXPECT_FALSE(game.drewText("EXPOSITION"));
    // With waits both presses count, from the fourth tape round to the first and on to the second.
    type({Key::W, Key::Up}, 20);
    EXPECT_EQ(shelf().scene(), 2);
    type({Key::X, Key::D, Key::A});
    EXPECT_EQ(shelf().scene(), 1) << "a box that is come back to shows its first tape";
}

TEST_F(Shelf, ATapeStartsItsSceneWithOrWithoutTheStory) {
    struct Case {
        int box, tape;
        bool story;
        Room next, level;
        Song song;
    };
    // next is the room entered right after the shelf and level the scene it leads to. They are the
    // same only in the first row, where no card comes between.
    for (const Case& c :
         {Case{0, 0, false, rmTutorialFloor1, rmTutorialFloor1, musTutorial},
          Case{1, 0, true, rmPart, rmFansLevel1Floor1, musFansHeadquarters},
          Case{1, 1, false, rmScene, rmMallFloor1, musMall}, Case{6, 3, true, rmScene, rmSonMansionFloor1, musMansion},
          Case{7, 0, false, rmScene, rmLSDIntro, musActCard},
          Case{8, 0, true, rmScene, rmLodge1, musBonusSceneStory}}) {
        visit();
        const Song before = global.currentsong;
        openTape(c.box, c.tape);
        EXPECT_TRUE(game.drewText(c.box == 7 ? "Don't do it!" : "Skip Intro?"));
        if (!c.story)
            type({Key::A});
        // The first Z starts the fade. The three keys after it must neither change the choice nor
        // cancel it.
        type({Key::Z, Key::D, Key::Z, Key::Escape});
        // Just before the change the old song is almost silent and the shelf still showing; the
        // very next step enters the room.
        game.step(95);
        ASSERT_EQ(currentRoom(), rmLevelSelect);
        EXPECT_LT(gainOf(before), 0.02);
        game.step();
        EXPECT_EQ(currentRoom(), c.next);
        EXPECT_EQ(global.level, c.level);
        EXPECT_TRUE(isPlaying(c.song));
        EXPECT_FALSE(isPlaying(before));
    }
}

TEST_F(Shelf, ASceneWithoutASongStartsInSilence) {
    // Gives the scene an empty room, so the test depends on the song choice and not on the real
    // room's contents.
    defineRoom(rmTalkShow, {});
    openTape(1, 3);
    type({Key::Z});
    ASSERT_TRUE(game.until(rmTalkShow, 100));
    EXPECT_FALSE(isPlaying(global.currentsong));
}

TEST_F(Shelf, EscapeUnwindsStepByStepAndLeavesTheTitleSongAlone) {
    openTape(2, 0);
    // A switches the answer to no intro, then Escape closes the tape. The answer is looked at
    // again after reopening.
    type({Key::A, Key::Escape}, 70);
    EXPECT_EQ(game.timesPlayed(sndVHSOpen), 1);
    EXPECT_EQ(game.timesPlayed(sndVHSClose), 1);
    EXPECT_TRUE(game.drewText("FIRST TRIAL"));

    // At 20 steps apart the later presses arrive while the tape is still opening, so they must not
    // start the scene.
    type({Key::Z, Key::Z, Key::Z}, 20);
    EXPECT_FALSE(shelf().fade) << "the tape was not open yet";
    EXPECT_FALSE(shelf().intro) << "the last answer is kept";
    type({Key::Escape}, 70);

    // Escape follows at once, while the box is still opening, and has to win.
    type({Key::Z, Key::Escape});
    EXPECT_EQ(shelf().level, Level::Browsing);
    EXPECT_EQ(box().level, TapeBox::Level::Closed);
    type({Key::Escape});
    ASSERT_TRUE(game.until(rmTitle, 100));
    // One play in the whole test: the song from the fixture's visit to the title went on and was
    // neither restarted nor left faded.
    EXPECT_EQ(game.timesPlayed(musTitle), 1);
    EXPECT_EQ(gainOf(musTitle), global.mvol);
}

TEST_F(Shelf, NoFlurryOfKeysLeavesItStuck) {
    for (int round = 0; round < 25; ++round) {
        for (int press = 0; press < 12; ++press) {
            const Key key = choose({Key::Z, Key::Z, Key::X, Key::D});
            // Skips presses that would leave the room: X while browsing, or another key once a
            // tape is ready. Without this the shelf could vanish and the later lookups would have
            // nothing to find.
            const bool leaves = key == Key::X ? shelf().level == Level::Browsing : box().isReadyToPlay();
            if (!leaves)
                type({key}, randomIndex(25));
        }
        // Three levels at most need unwinding, and 60 steps let each closing animation finish.
        for (int press = 0; press < 3 && shelf().level != Level::Browsing; ++press)
            type({Key::X}, 60);
        game.step(20);
        ASSERT_EQ(shelf().level, Level::Browsing);
        // No sliding offset may remain, or the box would stand beside its place in the row.
        ASSERT_EQ(box().addx + box().dist, 0);
        ASSERT_TRUE(game.drewText(boxLabel(shelf().current).parttitle));
    }
}

TEST_F(Shelf, TheMouseConfirmsAndPointsAtAnAnswer) {
    game.pointAt({20, 20});
    game.step();
    type({Key::MouseLeft, Key::MouseLeft}, 80);
    game.pointAt({180, 200});
    game.step();
    type({Key::MouseLeft});
    // The same room that the table above gives for this tape without the story, so the pointer
    // picked that answer.
    EXPECT_TRUE(game.until(rmTutorialFloor1, 100));
}

TEST_F(Shelf, TouchAloneStartsAScene) {
    // Holds the finger for three steps and then waits 80, enough for a box or tape to open before
    // the next touch.
    const auto touchAt = [this](Point at) {
        feed::touch(0, at);
        game.step(3);
        feed::lift(0);
        game.step(80);
    };
    const auto placeOf = [](std::string_view key) {
        const auto* control = findRow(global.mobile_config.controls, &TouchLayout::Control::key, std::string(key));
        return Point{control->xx, control->yy};
    };
    touchAt({170, 20});
    EXPECT_EQ(shelf().level, Level::Browsing) << "a touch is no click";
    // Each pass pushes the stick right and then confirms: first the second box, then its second
    // tape, then the answer without the intro. That is the {1, 1, false} case above, which leads
    // to rmMallFloor1.
    for (int press = 0; press < 3; ++press) {
        touchAt(placeOf("stickl") + Point{18, 0});
        touchAt(placeOf("shot"));
    }
    ASSERT_TRUE(game.until(rmScene, 30));
    EXPECT_EQ(global.level, rmMallFloor1);
}

TEST_F(Shelf, ARecordIsShownOnlyForASceneScoredInThisRunOfTheGame) {
    // Goes as far as openTape does but leaves the tape closed, where the records are shown.
    const auto statisticsOf = [this](int tape) {
        visit();
        type({Key::D, Key::Enter}, 40);
        for (int i = 0; i < tape; ++i)
            type({Key::Right}, 20);
        game.step(40);
    };
    statisticsOf(1);
    EXPECT_TRUE(game.drewText("HIGHSCORE: --"));
    EXPECT_TRUE(game.drewText("BEST TIME: --"));
    EXPECT_FALSE(game.drewText("HIGHSCORE: 1")) << "nothing has been played";

    struct Play {
        int score, steps;
    };
    // The higher score and the shorter time come from different plays, so each record has to be
    // kept on its own: 12340 from the first, 50 seconds from the second.
    for (const Play play : {Play{12340, 65 * stepsPerSecond}, Play{9000, 50 * stepsPerSecond}}) {
        game.chapter(2, false);
        ASSERT_TRUE(game.until(rmMallFloor1, 400));
        game.step(5);
        global.myscore = play.score;
        global.leveltime = play.steps;
        game.enter(rmScore);
        game.step();
    }
    // Looks twice, since showing the records must not alter them.
    for (int visit = 0; visit < 2; ++visit) {
        statisticsOf(1);
        EXPECT_TRUE(game.drewText("HIGHSCORE: 12340")) << "the higher score";
        EXPECT_TRUE(game.drewText("BEST TIME: 0:50.0")) << "the shorter time";
    }
    statisticsOf(0);
    EXPECT_TRUE(game.drewText("HIGHSCORE: --")) << "another scene of the act";
}

using MissingRoom = GameTest;

Room aRoomWithoutLayout() {
    // Walks the rooms in order from the boot room. It relies on at least one room having no
    // layout.
    Room room = Room186;
    while (layoutOf(room))
        room = roomAfter(room);
    return room;
}

TEST_F(MissingRoom, AChapterWithoutRoomsEndsAtAFreshTitle) {
    game.chapter(7, false);
    // Replaces the level after the chapter has been set up, so the story runs normally until it
    // tries to enter the room.
    global.level = aRoomWithoutLayout();
    ASSERT_TRUE(game.until(rmTitle, 2000));
    game.step(5);
    EXPECT_NE(shownMessages().back().find("not been built"), std::string::npos);
    EXPECT_FALSE(isPlaying(musHenchman));
    EXPECT_TRUE(isPlaying(musTitle));
    EXPECT_EQ(gainOf(musTitle), global.mvol);
    EXPECT_EQ(global.rooms_quote, -1);
    EXPECT_FALSE(saveFileExists(levelSlot));
}

TEST_F(MissingRoom, NothingOfTheLevelComesAlong) {
    game.arena();
    // Both the room and the player are marked to survive a room change, the hardest case for the
    // clean-up.
    setRoomPersistent(true);
    spawn(kindOf<objPlayerZebra>, {100, 100}).persistent = true;
    spawn(kindOf<objDecoration>, {});
    sound_loop(sndAlarm);
    global.done = true;
    global.myscore = 800;
    game.enter(aRoomWithoutLayout());
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_FALSE((exists<objPlayer, objGore>()));
    EXPECT_FALSE(isPlaying(sndAlarm) || global.done || global.myscore);
    game.enter(rmLevelTest);
    // The room was persistent, so the decoration would have returned if that state had been kept.
    EXPECT_FALSE(exists<objDecoration>());
}

TEST_F(MissingRoom, TheEditorsShelfLeadsBackToATitleThatStillWorks) {
    game.enter(rmTitle);
    for (const Key key : {Key::S, Key::S, Key::Z})
        game.tap(key);
    ASSERT_TRUE(game.until(Room1, 200));
    EXPECT_TRUE(global.editor);
    game.step(30);
    game.pointAt({60, 20}); // BACK
    game.tap(Key::MouseLeft);
    ASSERT_TRUE(game.until(rmTitle, 3));
    EXPECT_TRUE(global.editor) << "until the title's first step";
    game.step(2);
    EXPECT_FALSE(global.editor);
    EXPECT_EQ(game.timesPlayed(musTitle), 1);
    EXPECT_TRUE(isPlaying(musTitle));
    // The title must still take keys after the detour: one S and Z lead to the level select, where
    // two S led to the editor.
    game.step(60);
    game.tap(Key::S);
    game.tap(Key::Z);
    EXPECT_TRUE(game.until(rmLevelSelect, 200));
}

using SceneList = GameTest;

TEST_F(SceneList, ItStartsNothingAndDropsItsPalms) {
    defineRoom(rmLevelTest, {.instances = {{kindOf<objLevelSelect>, {}}}});
    game.enter(rmLevelTest);
    for (const Key key : {Key::Up, Key::W, Key::S, Key::Z, Key::Enter, Key::D})
        game.tap(key);
    game.step(1000);
    EXPECT_EQ(currentRoom(), rmLevelTest);
    EXPECT_TRUE(game.drewText("10. INTO THE PIT"));
    // Palms keep appearing during the 1000 steps, so a low count shows that old ones are removed.
    EXPECT_LT(count<objLevelPalmTree>(), 16);
}

} // namespace
} // namespace palmora
