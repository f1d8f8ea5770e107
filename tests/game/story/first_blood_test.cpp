#include "assets/figures.hpp"
#include "assets/songs.hpp"
#include "frame/effector.hpp"
#include "game/game_test.hpp"
#include "playtest/autoplay/autoplayer.hpp"
#include "runtime/snapshot.hpp"
#include "story/scene.hpp"

// The bikers' bar: Rooke sits down across from Tull, hears him out, and leaves in the cab for the rat's first house.

namespace palmora {
namespace {

constexpr int tenSeconds = 620;
constexpr Point besideTull{332, 306};
constexpr Point seat{348, 248};
constexpr int walkingBack = 22;
constexpr int release = 24;
constexpr int done = 25;

struct BikerBar : GameTest {
    playtest::Autoplayer bot{game};

    static Instance& tull() { return *first(kindOf<objBikerBroken>); }
    static int state() { return findField(tull(), "state")->read().integer(); }
    static Instance* figure() { return first(kindOf<objWriterBroken>); }
    static bool isInControl() { return livingPlayer() && livingPlayer()->active; }

    void arrive(bool fromTheChapterSelect = true) {
        if (fromTheChapterSelect)
            game.chapter(17, true);
        else
            game.enter(rmBikerBar);
        ASSERT_TRUE(game.until(rmBikerBar, tenSeconds));
        ASSERT_TRUE(game.stepUntil(isInControl, tenSeconds));
    }

    static void standAt(Point place) {
        livingPlayer()->x = place.x;
        livingPlayer()->y = place.y;
    }

    /// Presses on through the talk until he is on his way back. Answers how many messages were asked for, and notes
    /// whether Tull's last words were on screen.
    int hearHimOut(bool& heardTheEnd) {
        int messages = 0;
        for (int frame = 0; frame < 60 * tenSeconds && (state() < walkingBack || isTalking()); ++frame) {
            const int before = state();
            if (isTalking() && frame % 20 == 0)
                game.tap(Key::Z);
            else
                game.step();
            messages += state() > before && before >= 4;
            heardTheEnd |= game.drewText("IT STARTS WITH A PHONE RINGING.");
        }
        return messages;
    }
};

TEST_F(BikerBar, OnlyAPressBesideTullSitsRookeDownAcrossFromHim) {
    arrive();
    EXPECT_TRUE(global.done); // The cab could take him at once.
    standAt(besideTull + Point{-40, 0});
    game.tap(Key::MouseLeft);
    EXPECT_EQ(state(), 0);
    EXPECT_EQ(figure(), nullptr);

    standAt(besideTull);
    game.tap(Key::MouseLeft);
    EXPECT_EQ(state(), 1);
    ASSERT_NE(figure(), nullptr);
    EXPECT_FALSE(livingPlayer()->visible);
    EXPECT_FALSE(livingPlayer()->active);

    ASSERT_TRUE(game.stepUntil([] { return state() >= 4; }, tenSeconds));
    EXPECT_NEAR(figure()->x, seat.x, 2);
    EXPECT_NEAR(figure()->y, seat.y, 2);
    EXPECT_EQ(figure()->image_angle, 270);
    EXPECT_EQ(figure()->sprite_index, sprWriterSitDown);
    EXPECT_NEAR(figure()->image_index, 5, 1e-5);
}

TEST_F(BikerBar, AfterAllEighteenMessagesRookeWalksBackToWhereHeStood) {
    arrive();
    standAt(besideTull);
    game.tap(Key::MouseLeft);
    bool heardTheEnd = false;
    EXPECT_EQ(hearHimOut(heardTheEnd), 18);
    EXPECT_TRUE(heardTheEnd);
    ASSERT_TRUE(game.stepUntil([] { return state() == release; }, 10 * tenSeconds));
    ASSERT_NE(figure(), nullptr);
    EXPECT_EQ(figure()->position(), besideTull);
    EXPECT_EQ(figure()->image_angle, 270);
    EXPECT_FALSE(livingPlayer()->visible);

    game.step();
    ASSERT_EQ(state(), done);
    EXPECT_EQ(figure(), nullptr);
    const objPlayer& rooke = *livingPlayer();
    EXPECT_TRUE(rooke.visible);
    EXPECT_TRUE(rooke.active);
    EXPECT_EQ(rooke.position(), besideTull);

    game.tap(Key::MouseLeft); // Tull has said all he will.
    EXPECT_EQ(state(), done);
    EXPECT_FALSE(isTalking());
}

TEST_F(BikerBar, APressWithNobodyToPlayDoesNothing) {
    arrive();
    standAt(besideTull);
    const Point at = livingPlayer()->position();
    livingPlayer()->destroy(); // As during a finishing move.
    game.step();
    ASSERT_EQ(livingPlayer(), nullptr);
    game.tap(Key::MouseLeft);
    EXPECT_EQ(state(), 0);
    EXPECT_EQ(figure(), nullptr);
    spawn(kindOf<objWriter>, at);
    game.tap(Key::MouseLeft);
    EXPECT_EQ(state(), 1);
}

/// The level before the bar ends on its score screen, which leads to the bar with the bar's song.
TEST_F(BikerBar, TheScoreScreenBeforeItLeadsInWithItsSong) {
    game.enter(rmScore);
    global.level = rmBikerBar;
    playtest::Autoplayer(game).playUntil(rmBikerBar, 20 * tenSeconds);
    ASSERT_TRUE(inRoom(rmBikerBar));
    EXPECT_EQ(global.currentsong, musBikerBar);
    EXPECT_TRUE(global.done);
}

/// From the chapter select and from the level before, the cab takes him to the card of the first house.
TEST_F(BikerBar, TheCabLeadsToTheCardOfTheFirstHouseWhicheverWayHeCame) {
    for (const bool fromTheChapterSelect : {true, false}) {
        SCOPED_TRACE(fromTheChapterSelect);
        arrive(fromTheChapterSelect);
        ASSERT_TRUE(bot.playUntil(rmScene, 10 * tenSeconds));
        EXPECT_EQ(global.title, "FIRST BLOOD");
        EXPECT_EQ(global.subtitle, "17TH SCENE");
        EXPECT_EQ(global.level, rmRatLevel1Floor1);
        EXPECT_TRUE(bot.playUntil(rmRatLevel1Floor1, tenSeconds));
    }
}

} // namespace
} // namespace palmora
