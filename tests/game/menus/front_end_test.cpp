/*
 * Drives the title, options and pause menus by key and mouse, and checks where they lead and what
 * they store. A choice usually starts a fade, so the tests wait for the target room with a step
 * limit, or wait just as long to show that a room is not entered. Settings live in globals while
 * they are edited; resuming or stopping the game writes them to vol.ini, while ejecting doesn't.
 */
#include "assets/songs.hpp"
#include "assets/sounds.hpp"
#include "frame/checkpoint.hpp"
#include "frame/sound.hpp"
#include "game/game_test.hpp"
#include "runtime/files.hpp"
#include "runtime/snapshot.hpp"

#include <fstream>
#include <iterator>

namespace palmora {
namespace {

struct Menus : GameTest {
    // Sends the keys back to back with no extra steps, so they test input that arrives while a
    // menu is still reacting.
    void type(std::initializer_list<Key> keys) {
        for (const Key key : keys)
            game.tap(key);
    }
    void pause() {
        game.tap(Key::Escape);
        ASSERT_TRUE(game.until(rmPause, 5));
        game.step(25);
    }
};

TEST_F(Menus, TheTitleWrapsAndFreezesItsChoiceWhileLeaving) {
    game.enter(rmTitle);
    game.step(150);
    // Two W presses wrap upwards from the first item to the options. The S after Z must not move
    // the choice any more.
    type({Key::W, Key::W, Key::Z, Key::S});
    EXPECT_FALSE(game.until(rmOptions, 145));
    EXPECT_TRUE(game.until(rmOptions, 10));
    EXPECT_TRUE(isPlaying(musTitle));
    EXPECT_EQ(global.day1, 31);
}

TEST_F(Menus, QuitFadesTheSongAndEndsTheGame) {
    game.enter(rmTitle);
    game.step(150);
    game.pointAt({240, 220});
    game.step();
    type({Key::MouseLeft});
    game.step(200);
    EXPECT_TRUE(hasGameEnded());
    EXPECT_NEAR(gainOf(musTitle), 0, 1e-6);
}

TEST_F(Menus, QuitIsOverWithinASecondAndLeavingTheGameStoresTheSettings) {
    game.enter(rmTitle);
    game.step(150);
    global.mvol = 0.3;
    game.pointAt({240, 220});
    game.step();
    type({Key::MouseLeft});
    game.step(stepsPerSecond);
    EXPECT_TRUE(hasGameEnded());

    // The settings are written here and not by the quit item, so the file is read straight from
    // the save folder once the game has stopped.
    stopGame();
    std::ifstream file(game.saveFolder() + "/vol.ini");
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    EXPECT_NE(text.find("MVOL=0.3"), std::string::npos) << text;
    EXPECT_NE(text.find("CURRENT=English"), std::string::npos) << text;
}

TEST_F(Menus, OptionsLockTheCursorWhileEditingAndTheLastWishDecides) {
    game.enter(rmOptions);
    // The first Enter starts editing the language and the second ends it; the three W presses
    // between them must leave the cursor alone.
    type({Key::W, Key::W, Key::Enter, Key::D, Key::W, Key::W, Key::W, Key::Enter});
    EXPECT_FALSE(game.until(rmMobileCustomize, 200)) << "W did not move while the language was being edited";
    // Z chooses a screen and Escape comes straight after it, before the fade is over, so the title
    // is where it ends.
    type({Key::W, Key::W, Key::W, Key::Z, Key::Escape});
    EXPECT_TRUE(game.until(rmTitle, 200));
    EXPECT_EQ(IniFile("vol.ini").text("LANG", "CURRENT", ""), "English");
    EXPECT_EQ(global.languages.size(), 1U);
}

TEST_F(Menus, OptionsShowTheValueThatIsSetAndTheEditModeAndTheMouseLeavesIt) {
    game.enter(rmOptions);
    game.step(100);
    const auto colourOf = [this](std::string_view text) {
        std::optional<Colour> found;
        for (const DrawnText& drawn : game.lastFrame().picture.texts)
            if (drawn.text == text)
                found = drawn.colour.topLeft; // the last copy is the letters themselves, over their shadows
        return found;
    };
    const auto brightness = [&](std::string_view text) {
        // A text that wasn't drawn gives the default colour.
        const Colour colour = colourOf(text).value_or(Colour{});
        return colour.r + colour.g + colour.b;
    };
    const auto option = [](std::string_view name) {
        return findField(*first(kindOf<obj_Options>), name).value().read().number();
    };
    // The second pass depends on the first: D switched the option on, so it now has to read ON.
    for (const bool on : {false, true}) {
        const std::string_view set = on ? "ON" : "OFF", unset = on ? "OFF" : "ON";
        ASSERT_EQ(option("on"), on);
        EXPECT_GT(brightness(set), brightness(unset) + 100) << set;
        EXPECT_FALSE(game.drewText("A/D CHANGE"));
        type({Key::Z});
        game.step();
        EXPECT_EQ(option("additional"), 1);
        EXPECT_TRUE(game.drewText("A/D CHANGE")) << "the edit mode shows, and how to leave it";
        EXPECT_TRUE(colourOf("<") && colourOf(">"));
        type({Key::D, Key::Enter});
        game.step();
        EXPECT_EQ(option("additional"), 0);
    }
    type({Key::W, Key::W, Key::Z});
    ASSERT_EQ(option("select"), 4);
    ASSERT_EQ(option("additional"), 1);
    // Moves the pointer without clicking; changing the row is enough to end the editing.
    game.pointAt({100, 75});
    game.step(2);
    EXPECT_EQ(option("additional"), 0) << "the mouse moved onto another row";
    EXPECT_NE(option("select"), 4);
}

TEST_F(Menus, TheContentLineStandsApartFromTheItemsAroundIt) {
    game.enter(rmOptions);
    game.step(40);
    const auto boxOf = [this](std::string_view text) {
        for (const DrawnText& drawn : game.lastFrame().picture.texts)
            if (drawn.text.starts_with(text))
                return drawn.box;
        return Box{};
    };
    const Box above = boxOf("CONTENT"), line = boxOf("Stylised violence"), below = boxOf("CUSTOMIZE CONTROLS");
    // boxOf gives an empty box when nothing matches, so the height is checked before the distances
    // are trusted.
    ASSERT_GT(line.height(), 0);
    EXPECT_GE(line.top, above.bottom);
    EXPECT_GE(below.top - line.bottom, 4) << "the line reads as a part of the item under it";
}

TEST_F(Menus, AClickOnTheLinkOpensItAndChoosesNothing) {
    game.enter(rmOptions);
    type({Key::S});
    // The cursor is on another row when the link is clicked, so the click must not confirm that
    // row too.
    game.pointAt({10, 6});
    type({Key::MouseLeft});
    EXPECT_EQ(game.lastFrame().webPages.size(), 1U);
    EXPECT_FALSE(game.until(rmMobileCustomize, 200));
}

TEST_F(Menus, VolumesMoveInTenthsAndAreStoredOnResuming) {
    game.arena();
    pause();
    type({Key::S, Key::Down, Key::S});
    // Eight tenths on top of the default 0.5 would be 1.3; the volume stops at 1. The two steps
    // down on the effects give 0.3.
    for (int press = 0; press < 8; ++press)
        game.tap(Key::D);
    type({Key::S, Key::A, Key::Left, Key::Escape});
    EXPECT_TRUE(game.until(rmLevelTest, 12));
    const IniFile stored("vol.ini");
    EXPECT_EQ(stored.number("AUDIO", "MVOL", -1), 1);
    EXPECT_EQ(stored.number("AUDIO", "SFX", -1), 0.3);
}

TEST_F(Menus, ThePausedTapeHissesAtTheEffectsVolumeEvenFromSilence) {
    game.arena();
    global.sfx_vol = 0;
    game.tap(Key::Escape);
    ASSERT_TRUE(game.until(rmPause, 5));
    // What is heard is the gain the sound was started with times the gain set later. Starting it
    // at 0 would keep the product at 0 however far the volume is raised, so both factors are
    // needed here.
    double playGain = 0;
    for (const AudioCommand& command : game.lastFrame().sound)
        if (command.type == AudioCommand::Type::Play && command.asset == sndStaticVHS.id)
            playGain = command.gain;
    EXPECT_EQ(playGain * gainOf(sndStaticVHS), 0);
    type({Key::W, Key::W, Key::D, Key::D});
    EXPECT_DOUBLE_EQ(playGain * gainOf(sndStaticVHS), 0.2);
}

TEST_F(Menus, RewindReloadsTheLevelOrElseActsAsPlay) {
    game.arena();
    scrPlaySong(musMall);
    global.done_rooms = 1;
    global.myscore = 400;
    pause();
    // No level has been saved yet, so rewinding just resumes and done_rooms keeps its 1.
    type({Key::S, Key::Enter});
    game.step(30);
    EXPECT_EQ(currentRoom(), rmLevelTest);
    EXPECT_EQ(global.done_rooms, 1);

    custom_game_save(levelSlot);
    global.myscore = 1200;
    pause();
    type({Key::S, Key::Enter});
    game.step(30);
    // The score returns to the 400 it had when saved, not the 1200 set afterwards. done_rooms goes
    // to 0 although it was 1 at the time of saving.
    EXPECT_EQ(global.myscore, 400);
    EXPECT_EQ(global.done_rooms, 0);
    EXPECT_TRUE(isPlaying(musMall));
}

TEST_F(Menus, EjectRestartsTheGameWithoutStoringTheVolumes) {
    game.arena();
    pause();
    // W wraps from the first item to the last, which ejects.
    type({Key::W, Key::Z});
    EXPECT_EQ(currentRoom(), Room186);
    EXPECT_FALSE(saveFileExists("vol.ini"));
}

} // namespace
} // namespace palmora
