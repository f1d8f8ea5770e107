/*
 * Plays the handing out of the masks in rmFansHeadQuarters5 and checks how the scene moves from
 * state to state. The fixture enters the room for each test and looks up the scene and the player.
 * The early states are reached by moving the bear and clicking; the later ones by writing the
 * state into the scene and stepping, so those tests need nothing that came before.
 */
#include "assets/figures.hpp"
#include "assets/frame.hpp"
#include "assets/sounds.hpp"
#include "game/game_test.hpp"
#include "runtime/audio.hpp"
#include "story/chapter12/mask_handout.hpp"
#include "story/scene.hpp"

namespace palmora {
namespace {

using State = objFansHQScene5::State;

// Reaching this point with the box in hand turns WaitingAtTheSpot into ZebraComes; without the box
// it does nothing.
constexpr Point theSpot{376, 145};

/// The shed on the fans' last night, as the bear gets out of his car.
struct MaskHandout : GameTest {
    objFansHQScene5* scene = nullptr;
    objPlayer* bear = nullptr;

    void SetUp() override {
        game.enter(rmFansHeadQuarters5);
        scene = first<objFansHQScene5>();
        bear = livingPlayer();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use both
        // pointers without checking them.
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(bear, nullptr);
    }

    // The point is where the bear stands when he clicks, not where the mouse points.
    void clickAt(Point at) {
        bear->moveTo(at);
        game.tap(Key::MouseLeft);
        game.step();
    }
};

TEST_F(MaskHandout, TheBoxComesOutOfTheBootOnlyFromBehindItAndTheSpotWaitsForIt) {
    const Instance* box = first(kindOf<objMaskBox>);
    ASSERT_NE(box, nullptr);
    // Worked out while the box still exists, since taking it removes the instance.
    const Point behind = box->position() + Point{-16, 0};

    // Two clicks that must change nothing: one on the spot before he has the box, one 40 below the
    // box.
    clickAt(theSpot);
    clickAt(box->position() + Point{0, 40});
    EXPECT_TRUE(exists(kindOf<objMaskBox>)) << "a click elsewhere leaves it in the boot";
    EXPECT_EQ(scene->state, State::WaitingForTheBox);
    EXPECT_FALSE(isTalking());

    clickAt(behind);
    EXPECT_FALSE(exists(kindOf<objMaskBox>));
    EXPECT_EQ(bear->sprite_index, sprBearWalkMaskBox);
    EXPECT_EQ(bear->image_index, 0);
    EXPECT_EQ(scene->state, State::WaitingAtTheSpot);

    // No click is needed here: arriving is enough, and one step later the talk has begun.
    bear->moveTo(theSpot);
    game.step();
    EXPECT_EQ(scene->state, State::ZebraComes);
    EXPECT_TRUE(isTalking());
    EXPECT_FALSE(bear->active);
    EXPECT_EQ(bear->dir, 45);
}

TEST_F(MaskHandout, AnArrowMarksTheBootAndThenTheSpotWhereTheBoxGoesDown) {
    const Instance* box = first(kindOf<objMaskBox>);
    ASSERT_NE(box, nullptr);
    const Point behind = box->position() + Point{-16, 0};
    bear->moveTo(theSpot + Point{0, 80});
    game.step(2);
    EXPECT_TRUE(game.drew(sprArrow)) << "the boot's";
    const DrawnSprite* arrow = findRow(game.lastFrame().picture.sprites, &DrawnSprite::sprite, sprArrow);
    ASSERT_NE(arrow, nullptr);
    // The arrow bobs sideways only, so y must match exactly while x may be off by 1.
    EXPECT_EQ(arrow->at.y, behind.y) << "level with where the box is taken";
    EXPECT_NEAR(arrow->at.x, behind.x, 1) << "bobbing about where the box is taken";

    clickAt(behind);
    ASSERT_EQ(scene->state, State::WaitingAtTheSpot);
    // Near or far, the arrow stays for as long as the box has not been brought to the spot.
    for (const Point from : {behind, theSpot + Point{0, 80}, theSpot + Point{300, 0}}) {
        bear->moveTo(from);
        game.step(2);
        EXPECT_TRUE(game.drew(sprArrow)) << from.x << "," << from.y;
    }

    bear->moveTo(theSpot);
    game.step(2);
    ASSERT_EQ(scene->state, State::ZebraComes);
    EXPECT_FALSE(game.drew(sprArrow)) << "he is there";
}

TEST_F(MaskHandout, TheTelephoneRingsFromTheEndOfTheVoteAndStopsWhenTheShedIsLeft) {
    scene->state = State::Vote;
    scene->message = objFansHQScene5::voteEnd;
    game.step();
    EXPECT_EQ(scene->state, State::Ringing);
    EXPECT_TRUE(isPlaying(sndPhoneCall));
    game.enter(rmFansLevel5Floor1);
    EXPECT_FALSE(isPlaying(sndPhoneCall));
}

/// A shed that is entered again in the middle of the scene (from a checkpoint) rings on only while nobody has answered.
TEST_F(MaskHandout, TheTelephoneRingsAgainOnEnteringOnlyWhileItIsUnanswered) {
    struct Case {
        State state;
        bool rings;
    };
    constexpr Case cases[] = {
        {State::Vote, false},     {State::Ringing, true},     {State::FirstWords, true}, {State::AshSpeaks, true},
        {State::Answering, true}, {State::OnThePhone, false}, {State::Over, false},
    };
    for (const Case& row : cases) {
        // Silenced before each row, or the ringing of one row would carry into the next: Answering
        // rings, and OnThePhone after it must not.
        stopAudio(sndPhoneCall);
        scene->state = row.state;
        scene->roomStart();
        EXPECT_EQ(isPlaying(sndPhoneCall), row.rings) << "in state " << static_cast<int>(row.state);
    }
}

TEST_F(MaskHandout, AfterTheRingingTheBearStandsAsideAndTheFirstSwanTakesHerHeadOff) {
    bear->moveTo(theSpot);
    scene->state = State::Ringing;
    // The ringing is cut short here, so two steps are enough to reach MaskOff.
    scene->wait = 1;
    game.step(2);
    EXPECT_EQ(scene->state, State::MaskOff);
    const objPlayer* alex = livingPlayer();
    ASSERT_NE(alex, nullptr);
    EXPECT_TRUE(alex->isExactly<objPlayerSwan1>());
    EXPECT_EQ(alex->sprite_index, sprSwanTakeOffMask);
    EXPECT_FALSE(alex->active);
    // By now the player is the swan, and the bear is a figure of another kind; this name hides the
    // fixture's pointer.
    const Instance* bear = first(kindOf<objBearHQ5>);
    ASSERT_NE(bear, nullptr);
    // He stands at most 64 to the left of the spot, so x lies between 312 and 376.
    EXPECT_LE(bear->x, theSpot.x);
    EXPECT_GE(bear->x, theSpot.x - 64);
    EXPECT_EQ(first(kindOf<objTigerHQ5>)->sprite_index, sprTigerWalkUnarmed);
}

} // namespace
} // namespace palmora
