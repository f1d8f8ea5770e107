/*
 * Plays staged conversations step by step and checks when the player is held, when the weapon
 * table switches on and when he is let go. The paging helpers tell one message from the next by
 * the identity of the objConversation instance, not by its text. Each scene is built in an arena
 * first, because the helpers look up live instances in the current room.
 */
#include "game/game_test.hpp"
#include "player/player.hpp"
#include "runtime/snapshot.hpp"
#include "story/chapter14/stronghold.hpp"
#include "story/generals.hpp"
#include "story/scene.hpp"

// The generals who brief the sergeant in the later camps, and the squad's talk after the hotel.

namespace palmora {
namespace {

// The room must hold an objWeaponTable, since the instance and its field, looked up by name, are
// dereferenced straight away.
bool isTableOpen() {
    return findField(*first(kindOf<objWeaponTable>), "on")->read().integer() == 1;
}

/// Closes the page on show, and answers whether another message followed it.
bool dismiss(playtest::Stage& game) {
    const Ref<> shown = first<objConversation>();
    // One message can take several taps, so this repeats until another instance replaces it or the
    // talk ends. isTalking comes first so that no conversation is dereferenced when there is none.
    while (isTalking() && shown.refersTo(*first<objConversation>())) {
        game.step(Conversation::pagePause);
        game.tap(Key::Z);
        game.step(1);
    }
    return isTalking();
}

// The message on show counts as the first: with seven, dismiss answers true six times and the
// total is 1 + 6. With no talk on, the answer is 0.
int messagesHeard(playtest::Stage& game) {
    int heard = isTalking() ? 1 : 0;
    while (dismiss(game))
        ++heard;
    return heard;
}

TEST(GeneralStanding, OpensTheTableOnceHeFacesTheSergeantAndThenTalksNineteenTimes) {
    playtest::Stage game;
    game.arena(640, 480, rmCamp3Day,
               {{kindOf<objWeaponTable>, {100, 300}},
                {kindOf<objGeneralStand>, {300, 200}, 90},
                {kindOf<objZazed>, {300, 350}}});
    game.step(10);
    EXPECT_FALSE(isTalking()); // Too far away.

    livingPlayer()->moveTo({300, 250}); // Below him, while he faces up the screen: he turns first.
    game.step(5);
    EXPECT_FALSE(livingPlayer()->active);
    EXPECT_FALSE(isTableOpen());
    ASSERT_TRUE(game.stepUntil(isTalking, 30));
    EXPECT_TRUE(isTableOpen()); // Before the first message has gone.
    EXPECT_EQ(messagesHeard(game), objGeneralStand::talkEnd);
    game.step(2);
    EXPECT_TRUE(livingPlayer()->active);
    EXPECT_TRUE(livingPlayer()->aimon);
}

struct GeneralDrinking : GameTest {
    void SetUp() override {
        game.arena(640, 480, rmOceanSide,
                   {{kindOf<objWeaponTable>, {100, 300}},
                    {kindOf<objGeneralDrink>, {364, 110}, 270},
                    {kindOf<objZazed>, {364, 250}}});
        game.step(2);
    }
};

TEST_F(GeneralDrinking, TalksOnlyToHimInTheThinBandAtTheBar) {
    // He sits at (364, 110). Standing 25 below him works, while 22 or 28 below, or 24 to either
    // side, does not.
    for (const Point outside : {Point{364, 138}, Point{364, 132}, Point{340, 135}, Point{388, 135}}) {
        livingPlayer()->moveTo(outside);
        game.step(3);
        EXPECT_FALSE(isTalking()) << toJson(outside).dump();
    }
    livingPlayer()->moveTo({364, 135});
    ASSERT_TRUE(game.stepUntil(isTalking, 3));
    EXPECT_FALSE(livingPlayer()->active);
}

TEST_F(GeneralDrinking, OpensTheTableOnlyAfterTheLastOfSevenMessages) {
    livingPlayer()->moveTo({364, 135});
    ASSERT_TRUE(game.stepUntil(isTalking, 3));
    // Counted by hand instead of with messagesHeard, so that the table can be checked between
    // messages.
    int heard = 1;
    while (dismiss(game)) {
        ++heard;
        EXPECT_FALSE(isTableOpen());
    }
    EXPECT_EQ(heard, 7);
    game.step(1);
    EXPECT_TRUE(isTableOpen());
    EXPECT_EQ(first<objGeneralDrink>()->state, objGeneralDrink::done);
    EXPECT_TRUE(livingPlayer()->active);
}

TEST(GeneralAppearing, ShrinksFromHalfAgainHisSizeToHimselfOverTenDrawnFrames) {
    playtest::Stage game;
    game.arena(640, 480, rmCamp3Night, {{kindOf<objGeneralCrazy>, {300, 200}}});
    objGeneralCrazy& general = *first<objGeneralCrazy>();
    EXPECT_EQ(general.image_xscale, objGeneralCrazy::appearingScale);
    game.step(5);
    // Half of the way from 1.5 to 1: five frames at 0.05 each take off 0.25.
    EXPECT_NEAR(general.image_xscale, 1.25, 1e-9);
    EXPECT_EQ(general.image_yscale, general.image_xscale + 0.05);
    game.step(5);
    EXPECT_EQ(general.image_xscale, 1);
    // Five further frames show that the shrinking stops at 1.
    game.step(5);
    EXPECT_EQ(general.image_xscale, 1);
}

TEST(AfterTheHotel, AsksAtOnceAndGoesToTheScore44StepsAfterTheLastWord) {
    playtest::Stage game;
    game.arena(640, 480, rmHotelAftermath, {{kindOf<objZazed>, {200, 200}}, {kindOf<objHotelAftermath>, {300, 200}}});
    game.step(1);
    EXPECT_TRUE(isTalking());
    EXPECT_FALSE(livingPlayer()->active);
    EXPECT_EQ(messagesHeard(game), objHotelAftermath::messages);
    int steps = 0;
    // The cap ends the loop if the score is not reached; the count of 100 then fails the check
    // below.
    while (!inRoom(rmScore) && steps < 100) {
        game.step(1);
        ++steps;
    }
    EXPECT_NEAR(steps, 44, 3); // Stretched: left alone the fade takes 13.
    EXPECT_EQ(global.level, rmCobraApartment2);
}

} // namespace
} // namespace palmora
