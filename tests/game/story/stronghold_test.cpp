/*
 * Plays scripted talks in real rooms and checks where they start, who is held meanwhile and what
 * the last word sets off. An object in the room runs each talk and raises its state as the
 * messages pass; readThrough taps through the pages until that state reaches a given value and the
 * dialogue has closed. The bar and lawn talks depend on where the player stands, so their fixtures
 * place him first, while the card game and the dock talk start by themselves.
 */
#include "frame/effector.hpp"
#include "game/game_test.hpp"
#include "presentation/conversation.hpp"
#include "runtime/snapshot.hpp"
#include "story/chapter14/stronghold.hpp"
#include "story/scene.hpp"

namespace palmora {
namespace {

// A talk that gets stuck ends the loop here instead of hanging the run; readThrough reports
// nothing itself, so the checks after it have to notice.
constexpr int framesToRead = 4000;

/// Turns the pages of whatever is said, one frame of play at a time, until the scene has nothing more to say.
/// `between` runs before each frame.
template <typename Director>
void readThrough(
    playtest::Stage& game, const Director& director, int last, const std::function<void()>& between = [] {}) {
    // Both conditions are needed: the state can reach `last` while a page is still open, and
    // between two messages nobody is talking although more is to come.
    for (int frame = 0; frame < framesToRead && (director.state < last || isTalking()); ++frame) {
        between();
        if (frame % 6 == 0)
            game.tap(Key::Z);
        else
            game.step();
    }
}

bool isTableOpen() {
    Instance* table = first(kindOf<objWeaponTable>);
    return table && findField(*table, "on")->read().integer() != 0;
}

/// The beach with the card game over, and the soldier put down wherever the case needs him.
struct AtTheBar : GameTest {
    objGeneralDrink* general = nullptr;

    objPlayer* arrive(std::optional<Point> at) {
        game.enter(rmOceanSide);
        // The card game would hold the soldier and keep talking, so both it and its open
        // conversation go before he is placed.
        destroyAll<objSquadCards>();
        destroyAll<objConversation>();
        general = first<objGeneralDrink>();
        objPlayer* soldier = livingPlayer();
        if (!at) {
            soldier->destroy();
            game.step();
            return nullptr;
        }
        soldier->x = at->x;
        soldier->y = at->y;
        // The card game took hold of him on entry and is no longer there to let him go.
        releasePlayer();
        return soldier;
    }
};

TEST(CardGame, HoldsTheSoldierFacingTheTableUntilItsLastWordAndThenLetsHimGo) {
    playtest::Stage game;
    game.enter(rmOceanSide);
    game.step(2);
    const objSquadCards* cards = first<objSquadCards>();
    const objPlayer* soldier = livingPlayer();
    ASSERT_TRUE(cards && soldier);
    EXPECT_TRUE(isTalking());
    // The callback runs only while the talk is unfinished, so the hold is checked up to the last
    // page and the release after it.
    readThrough(game, *cards, objSquadCards::lastMessage + 1, [&] {
        EXPECT_FALSE(soldier->active);
        EXPECT_NEAR(soldier->dir, 180, 1e-5);
    });
    game.step();
    EXPECT_EQ(cards->state, objSquadCards::released);
    EXPECT_TRUE(soldier->active);
    EXPECT_EQ(first<objGeneralDrink>()->state, 0) << "the general waits for him at the bar";
}

TEST_F(AtTheBar, TheGeneralTalksOnlyToASoldierInTheThinBandAtTheBar) {
    struct Case {
        const char* where;
        std::optional<Point> at;
        bool talks;
    };
    // The spot reaches 24 px either side of x 364 and 3 px either side of y 135, edges excluded: y
    // 132.5 talks, y 132 does not.
    const Case cases[] = {
        {"in the middle of the spot", Point{364, 135}, true},
        {"just inside its corners", Point{341, 132.5}, true},
        {"just inside its far corner", Point{387, 137.5}, true},
        {"on its top edge", Point{364, 132}, false},
        {"on its bottom edge", Point{364, 138}, false},
        {"on its left edge", Point{340, 135}, false},
        {"on its right edge", Point{388, 135}, false},
        {"a step back from the bar", Point{364, 160}, false},
        {"nowhere, during a finishing move", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        arrive(c.at);
        game.step(3);
        EXPECT_EQ(isTalking(), c.talks);
        EXPECT_EQ(general->state, c.talks ? 1 : 0);
        EXPECT_FALSE(isTableOpen());
    }
}

TEST_F(AtTheBar, TheTableOpensOnlyWhenTheLastOrderHasBeenHeard) {
    objPlayer* soldier = arrive(Point{364, 135});
    int framesTalking = 0;
    readThrough(game, *general, objGeneralDrink::asked, [&] {
        if (!isTalking())
            return;
        ++framesTalking;
        EXPECT_FALSE(soldier->active);
        // The state is already 1 during the first message here, so that one is reported as message
        // 10.
        EXPECT_FALSE(isTableOpen()) << "while message " << general->state + 9 << " is on";
    });
    // Keeps the checks above from passing on a talk that hardly ran: with a tap every sixth pass,
    // 42 passes are seven rounds of taps.
    EXPECT_GT(framesTalking, 7 * 6);
    game.step();
    EXPECT_EQ(general->state, objGeneralDrink::done);
    EXPECT_TRUE(isTableOpen());
    EXPECT_TRUE(soldier->active);
    game.step(60);
    EXPECT_FALSE(isTalking()) << "the orders are given once";
}

/// The lawn, with the soldier put down at a distance from the lieutenant.
struct Lawn {
    // Kept apart from testing::Test so that one test can build several of these, each with its own
    // game.
    playtest::Stage game;
    objUSASoldier* lieutenant = nullptr;

    void arriveAt(double distance) {
        game.enter(rmHotelOutside);
        // The room's own player would stand at a distance of its own, so he is replaced by one
        // placed exactly `distance` along y from the lieutenant.
        destroyAll<objPlayer>();
        lieutenant = first<objUSASoldier>();
        spawn(kindOf<objZazed>, lieutenant->position() + Point{0, distance}).sprite_index = sprZazedWalkUnarmed;
    }
};

struct OnTheLawn : testing::Test, Lawn {};

TEST_F(OnTheLawn, TheLieutenantSpeaksToASoldierWhoComesNear) {
    struct Case {
        double distance;
        bool speaks;
    };
    // The pair 79 and 81 brackets the reach between them; 80 itself is left untested.
    for (const Case& c : {Case{60, true}, Case{79, true}, Case{81, false}, Case{200, false}}) {
        SCOPED_TRACE(c.distance);
        Lawn lawn; // A game of its own: nothing of the last case may still be talking.
        lawn.arriveAt(c.distance);
        lawn.game.step(3);
        EXPECT_EQ(isTalking(), c.speaks);
        EXPECT_EQ(lawn.lieutenant->state, c.speaks ? 1 : 0);
    }
}

TEST_F(OnTheLawn, NobodyIsSpokenToWhileNoPlayerExists) {
    arriveAt(40);
    livingPlayer()->destroy();
    game.step(30);
    EXPECT_FALSE(isTalking());
    EXPECT_EQ(lieutenant->state, 0);
}

TEST_F(OnTheLawn, TheTalkEndsInTheScoreScreenBeforeTheDock) {
    arriveAt(40);
    readThrough(game, *lieutenant, objUSASoldier::messages);
    EXPECT_EQ(lieutenant->state, objUSASoldier::messages);
    EXPECT_TRUE(game.until(rmScore, 120));
    // The score screen is the current room by now, and global.level already names the room that
    // comes after it.
    EXPECT_EQ(global.level, rmHotelAftermath);
}

TEST(Lieutenant, StandsWithoutWordsAnywhereButOnTheLawn) {
    playtest::Stage game;
    game.arena();
    // The two stand 40 px apart, near enough for a talk on the lawn, so only the room can be what
    // keeps him silent.
    auto& lieutenant = spawn<objUSASoldier>(Point{320, 240});
    spawn(kindOf<objZazed>, Point{320, 280});
    game.step(30);
    EXPECT_FALSE(isTalking());
    EXPECT_EQ(lieutenant.state, 0);
}

TEST(DockAfterTheHotel, TalksAtOnceAndLeavesFortyFourStepsAfterTheLastWord) {
    playtest::Stage game;
    game.enter(rmHotelAftermath);
    game.step();
    EXPECT_TRUE(isTalking());
    ASSERT_TRUE(livingPlayer());
    EXPECT_FALSE(livingPlayer()->active);
    readThrough(game, *first<objHotelAftermath>(), objHotelAftermath::messages);
    ASSERT_FALSE(isTalking());
    // Counting starts on the frame the dialogue closes, because readThrough stops there; the cap
    // of 200 turns a scene that never leaves into a failed check.
    int steps = 0;
    while (!inRoom(rmScore) && steps < 200) {
        game.step();
        ++steps;
    }
    EXPECT_NEAR(steps, 44, 1);
    EXPECT_EQ(global.level, rmCobraApartment2);
}

} // namespace
} // namespace palmora
