/*
 * Stands the player at measured offsets from the two talkers, clicks, and checks which portraits
 * speak and which room follows. SetUp enters the camp and lets two steps pass before each test.
 * The hearOut helper turns the pages until no conversation is left and returns the portraits in
 * order, so one comparison covers both who spoke and how often.
 */
#include "assets/figures.hpp"
#include "assets/portraits.hpp"
#include "assets/songs.hpp"
#include "frame/globals.hpp"
#include "frame/sound.hpp"
#include "game/presentation/dialogue_test.hpp"
#include "story/scene.hpp"

// The squad's camp after the ambush: Biscuit's story and Deacon's answer, each given once, to a click from beside
// them; the camp's edges lead nowhere.

namespace palmora {
namespace {

struct EndCamp : DialogueTest {
    void SetUp() override {
        game.enter(rmEndCamp1);
        game.step(2);
    }

    // Throws with the name of the kind when none is there, so the test fails with a reason instead
    // of following a null pointer.
    Instance& the(KindId kind) {
        Instance* found = first(kind);
        if (!found)
            throw std::logic_error("the camp lacks a " + std::string(nameOf(kind)));
        return *found;
    }

    Instance& biscuit() { return the(kindOf<objSquadFat2Idle>); }
    Instance& deacon() { return the(kindOf<objSquadBlackField1>); }

    // The step after the move lets the game run once with him in the new place before a test
    // clicks.
    void standAt(Point place) {
        the(kindOf<objPlayer>).moveTo(place);
        game.step();
    }

    std::vector<Sprite> hearOut() {
        std::vector<Sprite> faces;
        for (int pages = 0; const objConversation* talk = first<objConversation>(); ++pages) {
            if (pages > 40)
                throw std::logic_error("the conversation does not end");
            // A portrait is noted only on page 0, so later pages of the same message add nothing.
            // The limit above stops a talk that is still open after 41 turns.
            if (talk->current == 0)
                faces.push_back(talk->sprite);
            turnPage();
        }
        return faces;
    }
};

TEST_F(EndCamp, BiscuitIsHeardFromBesideHimAndTheTapeWindsOnToTheShed) {
    const Point besideHim = biscuit().position() + Point{-24, 0};
    // The song has to be running first, or finding it silent at the end would prove nothing.
    global.currentsong = musActCard;
    scrPlaySong(musActCard);

    // Near him, but on the far side from where he is spoken to.
    standAt(biscuit().position() + Point{24, 8});
    game.tap(Key::MouseLeft);
    EXPECT_FALSE(isTalking());

    standAt(besideHim + Point{0, 20});
    game.tap(Key::MouseLeft);
    EXPECT_EQ(hearOut(), std::vector{sprFaceFatSquad});
    // The room changes one step after the last page, not with it.
    game.step();
    EXPECT_EQ(currentRoom(), rmVHS);
    EXPECT_EQ(global.level, rmFansHeadQuarters3);
    EXPECT_EQ(global.title, "INTO THE PIT");
    EXPECT_EQ(global.subtitle, "11TH SCENE");
    EXPECT_FALSE(global.rewind);
    EXPECT_FALSE(isPlaying(musActCard));
}

TEST_F(EndCamp, AClickDuringAnotherConversationIsLostAndHeLeavesWhenItEnds) {
    standAt(biscuit().position() + Point{-24, 0});
    ask(1);
    // This click falls while the conversation opened by ask is still up. Biscuit's portrait must
    // not appear in the list, yet the camp is left all the same.
    game.tap(Key::MouseLeft);
    EXPECT_EQ(hearOut(), std::vector{sprFaceBlackSquad});
    game.step();
    EXPECT_EQ(currentRoom(), rmVHS);
}

TEST_F(EndCamp, DeaconAnswersOneClickFromNearbyAndNoMore) {
    standAt(deacon().position() + Point{-60, 0});
    game.tap(Key::MouseLeft);
    EXPECT_FALSE(isTalking());

    // His reach to the left ends somewhere between 40, which works, and 60, which does not.
    standAt(deacon().position() + Point{-40, 0});
    game.tap(Key::MouseLeft);
    EXPECT_EQ(hearOut(), std::vector{sprFaceBlackSquad});
    game.tap(Key::MouseLeft);
    EXPECT_FALSE(isTalking());
    EXPECT_EQ(currentRoom(), rmEndCamp1);
}

TEST_F(EndCamp, WithNoPlayerNobodyTalks) {
    destroyAll<objPlayer>();
    game.tap(Key::MouseLeft);
    game.step(5);
    EXPECT_FALSE(isTalking());
    EXPECT_EQ(currentRoom(), rmEndCamp1);
}

/// The camp's links are all cleared: walking against any edge leaves him in the camp.
TEST_F(EndCamp, NoEdgeLeadsOut) {
    EXPECT_FALSE(global.left || global.right || global.up || global.down);
    for (const Key key : {Key::A, Key::D, Key::W, Key::S}) {
        // Each walk starts where the last one stopped, and the key is released afterwards so that
        // the next direction is not mixed with it.
        game.hold(key);
        game.step(600);
        game.release(key);
        EXPECT_EQ(currentRoom(), rmEndCamp1) << static_cast<int>(key);
        EXPECT_TRUE(livingPlayer());
    }
}

} // namespace
} // namespace palmora
