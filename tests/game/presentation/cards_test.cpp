/*
 * Plays the full-screen cards (title, date, tape, credits) one step at a time and checks when they
 * end, what they draw or sound, and which room comes next. The room cards read their destination
 * and text from `global`, so a test fills that in before it enters the card. Date cards and credit
 * rolls run inside an arena room instead. Step counts are exact on purpose: many tests look one
 * step before a change and again right after it, so a shift of a single frame fails them.
 */
#include "game/game_test.hpp"

#include "assets/menus.hpp"
#include "assets/songs.hpp"
#include "assets/sounds.hpp"
#include "frame/checkpoint.hpp"
#include "frame/sound.hpp"
#include "frame/story.hpp"
#include "menus/deck_symbol.hpp"
#include "presentation/dates.hpp"
#include "presentation/film_credits.hpp"
#include "runtime/files.hpp"

#include <algorithm>

namespace palmora {
namespace {

// The constructor points both `level` and `nextlevel` at one empty room, so a card leads there
// whichever of the two it reads.
struct Cards : GameTest {
    Cards() {
        defineRoom(rmLevelTest, {});
        global.level = global.nextlevel = rmLevelTest;
    }

    /// Enters the card's room, and counts the steps until it is left.
    int stepsIn(Room card) {
        game.enter(card);
        int steps = 0;
        // The cap of 2000 steps turns a card that never ends into a wrong count instead of an
        // endless loop.
        for (; inRoom(card) && steps < 2000; ++steps)
            game.step();
        return steps;
    }
};

TEST_F(Cards, EachRunsItsTimeAndLeadsOn) {
    setActCard(Act::Exposition);
    global.nextlevel = rmLevelTest;
    const std::pair<Room, int> lengths[] = {{rmScene, 276},       {rmReturn, 340},         {rmPart, 516},
                                            {rmJungleScene, 276}, {rmJungleDayScene, 276}, {rmJungleEveningScene, 276}};
    for (const auto& [card, steps] : lengths) {
        EXPECT_EQ(stepsIn(card), steps) << nameOf(card);
        EXPECT_EQ(currentRoom(), rmLevelTest) << nameOf(card);
    }
}

// `stepsIn` returns with the level already entered, so the two steps that follow are the level's
// own: nothing is saved after the first, and the second writes the slot and sets `done_rooms` from
// 3 back to 0.
TEST_F(Cards, ATitleCardSavesTheLevelTwoStepsIntoIt) {
    global.done_rooms = 3;
    stepsIn(rmScene);
    game.step();
    EXPECT_FALSE(saveFileExists(levelSlot));
    game.step();
    EXPECT_TRUE(saveFileExists(levelSlot));
    EXPECT_EQ(global.checkpointroom, rmLevelTest);
    EXPECT_EQ(global.done_rooms, 0);
}

TEST_F(Cards, NoFloorThatATitleCardOpensIsHeldByADateCard) {
    // The card would freeze the floor that the title has just been shown for.
    for (int chapter = 1; chapter <= 4; ++chapter) {
        game.chapter(chapter, false);
        ASSERT_EQ(currentRoom(), rmScene) << chapter;
        const Room level = global.level;
        ASSERT_TRUE(game.until(level, 600)) << nameOf(level);
        // The date card gets two steps in the level to show up before its absence counts.
        game.step(2);
        EXPECT_FALSE(exists<objDate>()) << nameOf(level);
    }
}

// The title must match in exact case and on the right card: "FINAL CUT" bleeds on rmScene, but
// "Final Cut" does not, nor does "FINAL CUT" on rmJungleScene. Blood is absent after 40 steps and
// due by 80, so a card that bleeds too early fails as well.
TEST_F(Cards, OnlySomeTitlesBleed) {
    const struct {
        Room card;
        const char* title;
        bool bleeds;
    } cases[] = {
        {rmScene, "FINAL CUT", true},        {rmScene, "Final Cut", false},      {rmScene, "DOWN UNDER", false},
        {rmJungleScene, "FINAL CUT", false}, {rmJungleScene, "EXECUTION", true}, {rmJungleEveningScene, "", true},
    };
    for (const auto& [card, title, bleeds] : cases) {
        global.title = title;
        game.enter(card);
        game.step(40);
        EXPECT_FALSE(exists<objTextBlood>());
        game.step(40);
        EXPECT_EQ(exists<objTextBlood>(), bleeds) << nameOf(card) << " " << title;
    }
}

TEST_F(Cards, SpaceMakesAJungleCardBleed) {
    game.enter(rmJungleDayScene);
    game.tap(Key::Space);
    game.step(80);
    EXPECT_TRUE(exists<objTextBlood>());
}

// The text set here is deliberately different from what is expected: the evening card must draw
// its own number and title and ignore the shared ones.
TEST_F(Cards, TheEveningCardShowsItsOwnSceneNumber) {
    setSceneCard("WITHDRAWAL", "15TH SCENE");
    game.enter(rmJungleEveningScene);
    game.step();
    EXPECT_TRUE(game.drewText("16TH SCENE"));
    EXPECT_TRUE(game.drewText("CASUALTIES"));
}

TEST_F(Cards, ASoldierWhoComesAlongIsNotSeenAndEndsWithTheCard) {
    game.arena(640, 480, rmCamp1, {{kindOf<objZazed>, {100, 100}}});
    game.step(5);
    // Persistence is what carries him into the card's room; without it the check that he exists
    // there would fail.
    first(kindOf<objZazed>)->persistent = true;
    global.level = rmLevelTest;
    game.enter(rmJungleScene);
    ASSERT_TRUE(exists<objZazed>());
    EXPECT_FALSE(first(kindOf<objZazed>)->visible);
    ASSERT_TRUE(game.until(rmLevelTest, 276));
    EXPECT_FALSE(exists<objZazed>());
}

// The card lasts 276 steps. Had F11 not restarted it, at most 76 would remain after the first 200;
// instead it must survive 275 more and leave on the next one.
TEST_F(Cards, F11StartsTheSceneCardOver) {
    game.enter(rmScene);
    game.step(200);
    game.tap(Key::F11);
    EXPECT_FALSE(game.until(rmLevelTest, 275));
    EXPECT_TRUE(game.until(rmLevelTest, 1));
}

TEST_F(Cards, TheDriveHomeFadesOneSongOutAndStartsTheNext) {
    scrPlaySong(musFansMission);
    global.song = musDiner;
    game.enter(rmReturn);
    // The drive lasts 340 steps, so 289 is inside the fade, with the old song at half the music
    // volume. The 51 steps left fit into the 60 allowed below.
    game.step(289);
    EXPECT_NEAR(gainOf(musFansMission), global.mvol / 2, 1e-6);
    ASSERT_TRUE(game.until(rmLevelTest, 60));
    EXPECT_TRUE(isPlaying(musDiner));
    EXPECT_FALSE(isPlaying(musFansMission));
}

TEST_F(Cards, TheNextSongStartsOnlyOnceTheDriveHomeHasStoodStill) {
    scrPlaySong(musFansMission);
    global.song = musDiner;
    game.enter(rmReturn);
    ASSERT_TRUE(game.stepUntil([this] { return game.lastFrame().stallMilliseconds > 0; }, 400));
    const FrameOutput& frame = game.lastFrame();
    EXPECT_EQ(frame.stallMilliseconds, 1000);
    // Both type and asset are compared, so a stop of this song or the start of another sound does
    // not count as its start.
    const auto startsTheSong = [](const AudioCommand& command) {
        return command.type == AudioCommand::Type::Play && command.asset == Audio(musDiner).id;
    };
    EXPECT_FALSE(std::ranges::any_of(frame.soundAheadOfStall(), startsTheSong));
    EXPECT_TRUE(std::ranges::any_of(frame.soundAfterStall(), startsTheSong));
    // The two parts must add up to the whole list, so no command is lost or given twice at the
    // split.
    EXPECT_EQ(frame.soundAheadOfStall().size() + frame.soundAfterStall().size(), frame.sound.size());
}

TEST_F(Cards, TheFilmOpeningLeadsToTheFilmAndCanBeSkipped) {
    defineRoom(rmTutorialFloor1, {});
    EXPECT_EQ(stepsIn(rmIntro), 1205);
    EXPECT_EQ(currentRoom(), rmTutorialFloor1);

    // The first run has already left the card, so it is entered afresh for the skip. R must lead
    // on by the tap alone, with no further step.
    game.enter(rmIntro);
    game.step(400);
    EXPECT_TRUE(game.drewText("a film by"));
    game.tap(Key::R);
    EXPECT_EQ(currentRoom(), rmTutorialFloor1);
}

TEST_F(Cards, TheTapeWindsEitherWayAndPlaysIntoTheLevelWithItsSong) {
    // Judges by the first tape symbol in the last frame, and is false when none was drawn.
    const auto shows = [&](DeckSymbol symbol) {
        for (const DrawnSprite& drawn : game.lastFrame().picture.sprites)
            if (drawn.sprite == sprVCRSymbol)
                return drawn.frame == static_cast<int>(symbol);
        return false;
    };
    defineRoom(rmCobraApartment1, {});
    for (const bool rewind : {true, false}) {
        // The previous pass ends with the level's song playing. Stopping it makes the last check
        // prove that this pass started it again.
        scrStopSong();
        global.rewind = rewind;
        global.level = rmCobraApartment1;
        game.enter(rmVHS);
        game.step(79);
        EXPECT_TRUE(shows(DeckSymbol::Stop));
        game.step();
        EXPECT_TRUE(shows(rewind ? DeckSymbol::Rewind : DeckSymbol::FastForward));
        game.step(220);
        EXPECT_TRUE(shows(DeckSymbol::Play));
        EXPECT_FALSE(isPlaying(sndRewind));
        // 300 steps have run by now, so the level must open between steps 451 and 470.
        EXPECT_FALSE(game.until(rmCobraApartment1, 150));
        EXPECT_TRUE(game.until(rmCobraApartment1, 20));
        EXPECT_TRUE(isPlaying(musCobraApartment));
    }
}

TEST_F(Cards, GameOverWaitsForRAndFadesFromWhereItStands) {
    game.enter(rmRestart);
    game.step(100);
    EXPECT_TRUE(isPlaying(musGameOver));
    game.press(Key::R);
    // The room holds for 40 steps after R is pressed and changes on the 41st, by which time the
    // music has stopped.
    game.step(40);
    EXPECT_EQ(currentRoom(), rmRestart);
    game.step();
    EXPECT_EQ(currentRoom(), Room186);
    EXPECT_FALSE(isPlaying(musGameOver));
}

struct DateCard : GameTest {
    // The stamps must be set with `scrSetDates` before this is called, if a test cares what the
    // card says.
    void open() { game.arena(640, 480, rmLevelTest, {{kindOf<objPlayerZebra>, {100, 100}}, {kindOf<objDate>, {}}}); }
};

TEST_F(DateCard, WritesTheStampOut) {
    // 11, 12 and 13 take TH although they end in 1, 2 and 3, while 22 and 31 follow their last
    // digit.
    const std::pair<int, const char*> days[] = {{1, "1ST"},   {3, "3RD"},   {11, "11TH"}, {12, "12TH"},
                                                {13, "13TH"}, {22, "22ND"}, {30, "30TH"}, {31, "31ST"}};
    for (const auto& [day, written] : days) {
        // Months count from zero, so 9 is written as OCT. Both stamps are equal here, which leaves
        // the text the same when the card rolls from one to the other.
        scrSetDates(0, 5, day, 9, 1991, 0, 5, day, 9, 1991, "PALMORA", "");
        open();
        game.step(146);
        EXPECT_TRUE(game.drewText(std::string("OCT ") + written + ", 1991\nPALMORA")) << written;
        EXPECT_TRUE(game.drewText("00:05"));
        // Brings the card to step 176, past step 172 where it is gone, before the next one opens.
        game.step(30);
    }
}

// The parts of the stamp change one by one: at step 71 the hour is already 01 while the minutes
// still read 17 instead of 32, and at step 146 the second date stands over the first place. The
// player is back at step 147, but the card itself stays until step 172.
TEST_F(DateCard, HoldsTheRoomWhileItRollsToTheSecondStamp) {
    scrSetDates(23, 17, 16, 8, 1987, 1, 32, 17, 3, 1985, "HERE", "THERE");
    open();
    game.step(21 + 49);
    EXPECT_TRUE(game.drewText("23:17"));
    game.step();
    EXPECT_TRUE(game.drewText("01:17"));
    game.step(75);
    EXPECT_TRUE(game.drewText("APR 17TH, 1985\nHERE"));
    // The extra parentheses keep the preprocessor from taking the comma between the template
    // arguments as one between macro arguments.
    EXPECT_FALSE((exists<objPlayer, objEffector>()));
    game.step();
    EXPECT_TRUE(exists<objPlayer>());
    EXPECT_TRUE(exists<objGore>()) << "the level controller has had its room start";
    game.step(24);
    EXPECT_TRUE(exists<objDate>());
    game.step();
    EXPECT_FALSE(exists<objDate>());
}

TEST_F(DateCard, DoesNotFreezeTheRoomAgainAfterACheckpoint) {
    open();
    game.step(200);
    ASSERT_TRUE(scrLoadFloor());
    // Far fewer steps than a card lasts, so one that had come back would still be here and hold
    // the player away.
    game.step(40);
    EXPECT_TRUE(exists<objPlayer>());
    EXPECT_FALSE(exists<objDate>());
}

struct Credits : GameTest {
    CreditsHost host;

    void roll(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            scrDrawCredits(host);
            game.step();
        }
    }
};

// Nothing moves until `on` is set. Then come 120 frames of lead-in and six cards of 582 frames:
// after 120 + 3492 - 1 frames the index is 5, and one frame later it is 6. The last 1200 frames
// exceed two card lengths, which shows that the index stops there.
TEST_F(Credits, RollCardByCardAndStayOnTheEmptyOne) {
    roll(10);
    EXPECT_EQ(host.blacky, 0);
    host.on = true;
    roll(120 + 59);
    EXPECT_TRUE(game.drewText("BRASSMOTH"));
    EXPECT_EQ(host.cards.whitealpha, 1);
    roll(6 * 582 - 59 - 1);
    EXPECT_EQ(host.cards.current, 5);
    roll(1);
    EXPECT_EQ(host.cards.current, 6);
    roll(1200);
    EXPECT_EQ(host.cards.current, 6);
}

// `roomStart` leaves the host's values alone on an ordinary floor and sets them up only on the
// roof, so the odd 500 must survive the first call and not the second.
TEST_F(Credits, AreSetUpOnAHostThatIsCarriedOntoTheRoof) {
    host.dir = 500;
    host.creditswait = 0;
    game.arena(640, 480, rmLSDFloor1);
    host.roomStart();
    EXPECT_EQ(host.dir, 500);
    game.arena(640, 480, rmLSDRoof);
    host.roomStart();
    EXPECT_EQ(host.dir, 0);
    EXPECT_EQ(host.creditswait, 480);
}

TEST_F(Credits, TheQuickCardsEndOnTheLastNameAndTheSlowOnesOnNothing) {
    game.arena(640, 480, rmLevelTest, {{kindOf<objCredits>, {}}});
    game.step(2400);
    EXPECT_TRUE(game.drewText("Additional Graphics by"));
    game.arena(640, 480, rmLevelTest, {{kindOf<objCredits2>, {}}});
    game.step(2690);
    EXPECT_TRUE(game.drewText("Additional Graphics by"));
    game.step(600);
    EXPECT_FALSE(game.drewText(" by"));
}

} // namespace
} // namespace palmora
