/*
 * Checks the story messages, from the tables that list them to the conversation that shows them. A
 * test enters a story room, asks for a message by number, and then reads the conversation's page,
 * the portrait on the effector and the sounds played. Only one conversation runs at a time, so a
 * test ends or destroys the current one before it asks for the next.
 */
#include "assets/figures.hpp"
#include "assets/portraits.hpp"
#include "assets/songs.hpp"
#include "assets/sounds.hpp"
#include "frame/localisation.hpp"
#include "frame/sound.hpp"
#include "game/presentation/dialogue_test.hpp"
#include "presentation/messages/message.hpp"

#include <map>

namespace palmora {
namespace {

using Conversations = DialogueTest;

TEST_F(Conversations, EveryListedLineHasTextAndEveryRoomCountsFromZero) {
    std::map<int, int> nextNumber;
    for (const auto table : {messageTable0(), messageTable1(), messageTable2(), messageTable3()}) {
        for (const Message& message : table) {
            // The map starts each room at 0 and the count runs on across all four tables, so a gap
            // or a repeat fails: after 0 and 1, a message numbered 3 is compared with 2.
            EXPECT_EQ(message.number, nextNumber[message.room.index]++) << nameOf(message.room);
            for (const Page& page : message.pages)
                for (const int id : {page.line1, page.line2})
                    EXPECT_TRUE(id <= 0 || !localised(id).empty()) << id << " in " << nameOf(message.room);
        }
    }
    // Without this, empty tables would pass, since the loops would check nothing.
    EXPECT_FALSE(nextNumber.empty());
}

TEST_F(Conversations, PagesTurnOnlyAfterThePauseAndTheLastOneEndsIt) {
    enter(rmDiner);
    // A `Ref` rather than a plain reference, because the last check asks whether the conversation
    // still exists.
    const Ref<objConversation> talk = ask(1);
    EXPECT_EQ(talk.get()->line1, (std::vector{localised(70), localised(72)}));
    EXPECT_EQ(effector()->sprite, sprFaceCop);

    game.step(Conversation::pagePause - 1);
    game.tap(Key::Z);
    EXPECT_EQ(talk.get()->current, 0);
    game.tap(Key::Z);
    EXPECT_EQ(talk.get()->current, 1);

    // A request made while a conversation is up is ignored: there is no second one, and the
    // portrait stays.
    scrGetMessage(*effector(), 0);
    EXPECT_EQ(count<objConversation>(), 1);
    EXPECT_EQ(effector()->sprite, sprFaceCop);
    turnPage();
    EXPECT_FALSE(talk);
}

TEST_F(Conversations, AClickTurnsThePageOnlyWhileAimingWithTheMouse) {
    enter(rmDiner);
    const objConversation& talk = ask(1);
    game.step(Conversation::pagePause);
    // The blocked click has to come first, while the conversation is still on page 0.
    for (const bool touchAiming : {true, false}) {
        global.xbox = touchAiming;
        sendKeyPress(Key::MouseLeft);
        EXPECT_EQ(talk.current, touchAiming ? 0 : 1);
    }
}

TEST_F(Conversations, AMessageThatTheRoomLacksIsLoggedAndEndsAtOnce) {
    enter(rmFansHeadQuarters);
    // Calls the script directly, because `ask` throws when no conversation appears.
    scrGetMessage(*effector(), 10);
    EXPECT_FALSE(exists<objConversation>());
    game.step();
    EXPECT_TRUE(game.logged("rmFansHeadQuarters has no message 10"));
}

TEST_F(Conversations, ThePortraitHoldsStillOnlyOnAWhollySilentPage) {
    enter(rmFansHeadQuarters);
    // After ten steps a silent page is still at frame 0, while a spoken one has reached 1.5, or
    // 0.15 a step.
    for (const auto& [number, frame] : {std::pair{2, 0.0}, std::pair{7, 1.5}}) {
        objConversation& talk = ask(number);
        game.step(10);
        EXPECT_NEAR(talk.index, frame, tolerance);
        talk.destroy();
    }
}

TEST_F(Conversations, TheGatePageOpensOnceAndIsNeverLeft) {
    enter(rmLSDGate);
    const objConversation& talk = ask(0);
    turnPage();
    EXPECT_EQ(effector()->lastsprite, sprFaceSonGate);
    // Eight more presses, each after the full pause, must neither close the page nor play the
    // gate's sound again.
    for (int press = 0; press < 8; ++press)
        turnPage();
    ASSERT_TRUE(exists<objConversation>());
    EXPECT_NEAR(talk.index, 7.05, tolerance);
    EXPECT_EQ(game.timesPlayed(sndLSDGate), 1);
}

TEST_F(Conversations, TheWrittenLinesGiveTheirCues) {
    enter(rmTalkShow);
    readThrough(0);
    EXPECT_EQ(game.timesPlayed(sndApplauseShort), 1);

    enter(rmPoliceStationFloor2MovieSet);
    // Message 3 is read before 2, because 2 makes musGameOver the current song and would blur the
    // check for silence.
    readThrough(3);
    EXPECT_EQ(game.timesPlayed(musGameOver), 0) << "the same word from the director";
    readThrough(2);
    EXPECT_EQ(global.currentsong, musGameOver);
    EXPECT_EQ(gainOf(musGameOver), 0);
}

TEST_F(Conversations, TheTalkShowKeepsToTheMusicVolume) {
    enter(rmTalkShow);
    for (const double volume : {0.0, 0.5}) {
        global.mvol = volume;
        // Started anew in each pass, since message 7 silences it at the end of the one before. At
        // volume 0.5 the talk brings it down to 0.125.
        scrPlaySong(musTalkShow);
        readThrough(5);
        game.step(4 * stepsPerSecond);
        EXPECT_NEAR(gainOf(musTalkShow), 0.25 * volume, tolerance);
        EXPECT_TRUE(isPlaying(sndPounding));

        objConversation& talk = ask(7);
        EXPECT_EQ(talk.sprite, sprFacePig);
        EXPECT_EQ(effector()->sprite, sprFacePigAngry);
        EXPECT_FALSE(isPlaying(musTalkShow));
        EXPECT_EQ(gainOf(musLevelClear), volume);
        // The talk show stays the current song even while it is silent and another one sounds.
        EXPECT_EQ(global.currentsong, musTalkShow);
        talk.destroy();
    }
}

TEST_F(Conversations, TheMascotInPlayLendsItsFace) {
    const auto portraitOf = [this](int number) {
        objConversation& talk = ask(number);
        talk.destroy();
        return talk.sprite;
    };
    enter(rmFansLevel3Floor3);
    EXPECT_EQ(scrPlayerGetFace(), sprFaceQuillon);
    EXPECT_EQ(portraitOf(1), sprFaceQuillon);
    Instance& bear = spawn(kindOf<objPlayerBear>, {100, 100});
    EXPECT_EQ(portraitOf(0), sprFaceSister);
    // The bear is gone before message 1 is asked again, yet its mask still shows: the face
    // outlasts the mascot.
    bear.destroy();
    EXPECT_EQ(portraitOf(1), sprMaskBear);

    enter(rmSewersEntrance);
    spawn(kindOf<objPlayerZebra>, {100, 100});
    EXPECT_EQ(portraitOf(1), sprMaskZebra);
    EXPECT_EQ(portraitOf(0), sprMaskBear);
    // For message 0 the effector's own sprite picks the mask, not the zebra in play.
    effector()->sprite_index = sprTigerWalkUnarmed;
    EXPECT_EQ(portraitOf(0), sprMaskTiger);
}

} // namespace
} // namespace palmora
