/*
 * Follows the opening of the twelfth chapter's first floor, from the silent start through the talk
 * and the opening doors to the moment the player is set free. The fixture enters the room once per
 * test and keeps pointers to the scene and the bear. Its play loop closes messages and watches on
 * every step that he has not been let go early. The tests then check the pause, the doors' timing
 * and where the fans end up.
 */
#include "assets/figures.hpp"
#include "assets/sounds.hpp"
#include "game/game_test.hpp"
#include "story/chapter12/break_in.hpp"
#include "story/scene.hpp"

namespace palmora {
namespace {

/// The forecourt at the foot of the tower, as the chapter starts.
struct DeathWishFloor1 : GameTest {
    objDeathWishFloor1* scene = nullptr;
    objPlayer* bear = nullptr;
    bool everFreeTooSoon = false; ///< He was active, or off his first frame, while the talk still ran.

    void SetUp() override {
        game.enter(rmFansLevel5Floor1);
        scene = first<objDeathWishFloor1>();
        bear = livingPlayer();
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(bear, nullptr);
    }

    /// Plays on, closing each message as it comes, until the scene reaches that state.
    bool playUntil(int state, int maxFrames) {
        // Stops as soon as the state is reached or passed, so states must only grow. A message is
        // tapped on every eighth pass, which leaves it some steps on screen in between.
        for (int frame = 0; frame < maxFrames && scene->state < state; ++frame) {
            if (isTalking() && frame % 8 == 0)
                game.tap(Key::Z);
            else
                game.step();
            // Checked after each step, so even a single frame of freedom during the talk is
            // remembered until the test reads it.
            if (scene->state < objDeathWishFloor1::lastAsked || isTalking())
                everFreeTooSoon = everFreeTooSoon || bear->active || bear->image_index != 0;
        }
        return scene->state >= state;
    }
};

TEST_F(DeathWishFloor1, TheBearStandsStillWithHisHandsEmptyUntilTheLastMessageHasClosed) {
    game.step(59);
    EXPECT_EQ(scene->state, 0) << "nothing is said in the first 60 steps";
    EXPECT_FALSE(bear->active);
    EXPECT_EQ(bear->sprite_index, sprBearTakeOutWeapons);
    ASSERT_TRUE(playUntil(objDeathWishFloor1::free, 6000));
    EXPECT_FALSE(everFreeTooSoon);
    EXPECT_TRUE(bear->active);
    EXPECT_EQ(bear->sprite_index, sprBearWalkSpecial);
    EXPECT_GT(bear->reload, 25) << "he cannot fire at once";
}

TEST_F(DeathWishFloor1, TheTaserSparksOnceAndTheDoorsOpenBeforeTheNextMessage) {
    ASSERT_TRUE(playUntil(objDeathWishFloor1::doorTalkFrom, 4000));
    const objLockedSlidingDoors* doors = first<objLockedSlidingDoors>();
    ASSERT_NE(doors, nullptr);
    EXPECT_EQ(doors->image_index, 0);
    int opening = 0; ///< Steps from the doors' first give to the next message.
    // Steps by hand instead of calling playUntil, because the doors have to be looked at after
    // every frame.
    for (int frame = 0; frame < 2000 && scene->state == objDeathWishFloor1::doorTalkFrom; ++frame) {
        if (isTalking() && frame % 8 == 0)
            game.tap(Key::Z);
        else
            game.step();
        // Adds 1 for each step on which the doors have left frame 0, including those on which they
        // are already open, so the total runs up to the next message.
        opening += doors->image_index > 0;
    }
    EXPECT_EQ(doors->image_index, objLockedSlidingDoors::open);
    EXPECT_FALSE(doors->solid);
    EXPECT_NEAR(opening, 36, 1) << "36 steps of the doors giving way, then the message";
    ASSERT_TRUE(playUntil(objDeathWishFloor1::free, 6000));
    EXPECT_EQ(game.timesPlayed(sndTaser), 1);
}

TEST_F(DeathWishFloor1, EachFanReachesHisPlaceAndFacesHisWay) {
    ASSERT_TRUE(playUntil(objDeathWishFloor1::free, 6000));
    // Freedom comes while the fans may still be walking, so they get 400 more steps before their
    // places are read.
    game.step(400);
    struct Case {
        const char* who;
        const Instance* figure;
        Point place;
        double facing;
    };
    const Case cases[] = {
        {"the first swan", first<objSwan1DeathWish>(), {448, 72}, 270},
        {"the second swan", first<objSwan2BreakIn>(), {448, 72}, 270},
        {"the tiger", first<objTigerDeathWish>(), {448, 72}, 270},
        {"the zebra", first<objZebraDeathWish>(), {400, 336}, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        ASSERT_NE(c.figure, nullptr);
        EXPECT_NEAR(c.figure->x, c.place.x, 1);
        EXPECT_NEAR(c.figure->y, c.place.y, 1);
        EXPECT_EQ(c.figure->image_angle, c.facing);
        EXPECT_EQ(c.figure->image_index, 0);
    }
}

} // namespace
} // namespace palmora
