/*
 * Tests the mascots' scenes in two ways: an automatic player works through whole rooms, while
 * hand-placed moves, clicks and taps probe single conversations. Both act on the one game that the
 * fixture inherits, so a test can switch between them at any point. The long runs are repeated for
 * each mask, which is set on the autoplayer before the game enters a room.
 */
#include "assets/figures.hpp"
#include "assets/vehicles.hpp"
#include "game/game_test.hpp"
#include "player/death.hpp"
#include "playtest/autoplay/autoplayer.hpp"
#include "story/scene.hpp"

namespace palmora {
namespace {

constexpr int aMinute = 60 * stepsPerSecond;

struct Mascots : GameTest {
    // The base class is constructed before this member, so game already exists when it is passed
    // here.
    playtest::Autoplayer autoplayer{game};

    /// Pages on until nobody has spoken for a moment, and answers how many messages there were.
    int hearEverything() {
        int messages = 0;
        Ref<> last;
        // Gaps between messages are bridged as long as talk resumes within 40 steps; if none
        // starts, the answer is 0.
        while (game.stepUntil(isTalking, 40)) {
            // A message that needs several taps comes round again as the same instance and adds 0,
            // so two taps on one message and one on the next make 2.
            messages += !last.refersTo(*first<objConversation>());
            last = first<objConversation>();
            EXPECT_FALSE(livingPlayer()->active);
            game.step(Conversation::pagePause);
            game.tap(Key::Z);
        }
        return messages;
    }

    void clickFrom(Point place, Key button = Key::MouseLeft) {
        livingPlayer()->moveTo(place);
        game.tap(button);
        // Gives a talk or a handover time to start, since callers check the outcome right after
        // the click.
        game.step(30);
    }

    void pauseAndResume() {
        // The pause screen is a room of its own, so the room to come back to must be noted before
        // Escape.
        const Room room = currentRoom();
        game.tap(Key::Escape);
        ASSERT_TRUE(game.until(rmPause, 30));
        ASSERT_TRUE(autoplayer.playUntil(room, 300));
    }
};

struct EachMascot : Mascots, testing::WithParamInterface<int> {};

TEST_P(EachMascot, PlaysTheFirstChapterFromTheCouchToThePizza) {
    // Indexed by the mask number, so the order matters: mask 1 must give the tiger.
    constexpr KindId characters[] = {kindOf<objPlayerZebra>, kindOf<objPlayerTiger>, kindOf<objPlayerSwanChainsaw>,
                                     kindOf<objPlayerBear>};
    autoplayer.mask = GetParam();
    game.chapter(1, true);
    for (const Room room : {rmFansHeadQuarters, rmScene, rmFansLevel1Floor1})
        ASSERT_TRUE(autoplayer.playUntil(room, aMinute)) << nameOf(room);
    // The level's room is reached before there is a character to control, so the kind can be
    // checked only after this wait.
    ASSERT_TRUE(autoplayer.playUntil(scrMovingPlayerExists, aMinute));
    EXPECT_TRUE(exists(characters[GetParam()]));
    for (const Room room : {rmFansLevel1Floor2, rmFansLevel1Floor1, rmScore, rmPizzaPlace, rmReturn})
        ASSERT_TRUE(autoplayer.playUntil(room, 15 * aMinute)) << nameOf(room);
    EXPECT_EQ(global.level, rmDiner);
}

TEST_P(EachMascot, StartsAgainBesideTheVanAfterDying) {
    autoplayer.mask = GetParam();
    game.enter(rmFansLevel1Floor1);
    ASSERT_TRUE(autoplayer.playUntil(scrMovingPlayerExists, aMinute));
    game.step(150);
    // Kind and position are copied before the death, because afterwards there is no living player
    // to ask.
    const KindId character = livingPlayer()->kind();
    const Point arrival = playerPosition();
    scrPlayerDieShot(*livingPlayer(), 90, 1);
    game.step(30);
    game.tap(Key::R);
    game.step(100);
    ASSERT_EQ(count<objPlayer>(), 1);
    EXPECT_TRUE(exists(character) && livingPlayer()->active);
    EXPECT_EQ(playerPosition(), arrival);
    EXPECT_EQ(count<objFansVanBottom>(), 1);
    EXPECT_FALSE(exists<objMaskMenu>());
}

// The range excludes its end, giving masks 0 to 3, one for each entry in characters.
INSTANTIATE_TEST_SUITE_P(, EachMascot, testing::Range(0, 4));

TEST_F(Mascots, TheVoteWaitsForTheDateCardAndSurvivesAPause) {
    game.enter(rmFansHeadQuarters);
    ASSERT_TRUE(game.stepUntil(isTalking, aMinute));
    EXPECT_FALSE(exists<objDate>());
    game.step(30);
    pauseAndResume();
    // The pause fell during the first message, so a full ten afterwards shows that the talk
    // neither lost its place nor started over.
    EXPECT_EQ(hearEverything(), 10);
    EXPECT_TRUE(livingPlayer()->active);
}

TEST_F(Mascots, TheMaskMenuShowsTheVanBelowItsBarsAndSurvivesAPause) {
    game.enter(rmFansLevel1Floor1);
    game.step(60);
    // Moves the choice from the first mask to the second before the pause; the tiger that Z brings
    // later shows that the choice was kept.
    game.tap(Key::D);
    pauseAndResume();
    game.step(30);
    EXPECT_GT(first(kindOf<objFansVan>)->y - view.y, 0.75 * view.height);
    game.tap(Key::Z);
    EXPECT_TRUE(game.stepUntil([] { return exists<objPlayerTiger>(); }, 100));
}

TEST_F(Mascots, ThePizzaIsHandedOverOnlyAfterTheTalkAndFromBelow) {
    game.enter(rmPizzaPlace);
    game.step(100);
    const Point belowBox = first(kindOf<objPizzaPickUp>)->position() + Point{0, 24};
    // 84 below the box in all, which is out of reach.
    clickFrom(belowBox + Point{0, 60});
    clickFrom(belowBox, Key::MouseRight);
    EXPECT_FALSE(isTalking() || global.done);

    clickFrom(belowBox);
    ASSERT_TRUE(isTalking());
    ASSERT_TRUE(autoplayer.playUntil([] { return !isTalking(); }, aMinute));
    clickFrom(belowBox - Point{36, 0});
    EXPECT_FALSE(isTalking() || global.done);

    // The same place and button did nothing before the talk; now they hand over the pizza.
    clickFrom(belowBox, Key::MouseRight);
    EXPECT_TRUE(global.done);
    EXPECT_EQ(playerSprite(), sprBearWalkPizza);
    EXPECT_EQ(count<objChange>(), 9);
}

TEST_F(Mascots, TheSecondMeetingHoldsThePlayerForTenMessages) {
    game.arena(640, 480, rmFansHeadQuarters2,
               {{kindOf<objPlayerZebra>, {100, 100}}, {kindOf<objFansHQScene2>, {200, 200}}});
    EXPECT_EQ(hearEverything(), 10);
    EXPECT_TRUE(livingPlayer()->active && livingPlayer()->aimon);
}

TEST_F(Mascots, TheThirdMeetingStartsAtTheTableAndEndsTheVansRepair) {
    game.arena(640, 480, rmFansHeadQuarters3,
               {{kindOf<objPlayerBear>, {300, 100}},
                {kindOf<objFansTable>, {430, 70}},
                {kindOf<objFansVan>, {100, 300}},
                {kindOf<objFansHQScene4>, {}}});
    Instance& van = *first(kindOf<objFansVan>);
    // Set by hand so that the change back to sprFansVan at the end can be seen.
    van.sprite_index = sprFansVanRepairHQ;
    // From (300, 100) he is too far from the table for the meeting to begin.
    EXPECT_EQ(hearEverything(), 0);
    EXPECT_FALSE(global.done);
    livingPlayer()->moveTo({430, 110});
    EXPECT_EQ(hearEverything(), 12);
    EXPECT_TRUE(global.done && livingPlayer()->active);
    EXPECT_EQ(van.sprite_index.get(), sprFansVan);
}

} // namespace
} // namespace palmora
