/*
 * Steps scripted scenes through their numbered states and checks positions, timings, player
 * control and room changes along the way. Each fixture covers one place and reads its scene's
 * state by field name through fieldOf, while pageOnUntil carries play across the conversations
 * between two states. Control of the player is part of what is checked: the shelter and street
 * scenes take it away when they begin and must give it back in their final state.
 */
#include "assets/chapter15.hpp"
#include "assets/figures.hpp"
#include "combat/launch.hpp"
#include "enemies/enemy.hpp"
#include "frame/effector.hpp"
#include "game/game_test.hpp"
#include "player/death.hpp"
#include "runtime/snapshot.hpp"
#include "story/scene.hpp"

// The repo man's last job: Voss in his shelter, Voss's van by the laundry, the iceman who drags the wounded repo man
// off the top floor, and the office where Voss pays him.

namespace palmora {
namespace {

// Answers -1 when the room has none of that kind, so a comparison with an expected state fails
// instead of reading through null. The name must be a field of that kind.
double fieldOf(KindId kind, std::string_view name) {
    Instance* instance = first(kind);
    return instance ? findField(*instance, name)->read().number() : -1;
}

// Throws because an ASSERT cannot be used in a function that returns a value; the test framework
// reports the exception as a failure of the running test. The reference lasts only as long as the
// instance does.
Instance& the(KindId kind) {
    Instance* found = first(kind);
    if (!found)
        throw std::logic_error("the room has none");
    return *found;
}

/// Turns the pages as they come, one frame of play at a time, until `isOver` or the frames run out.
bool pageOnUntil(playtest::Stage& game, const std::function<bool()>& isOver, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        if (isOver())
            return true;
        // While someone talks, the key is tapped on frames 0, 6, 12 and so on, and the frames
        // between only step, which gives each page some time on screen.
        if (isTalking() && frame % 6 == 0)
            game.tap(Key::Z);
        else
            game.step();
    }
    // Asked once more, because the last frame may have brought the condition about.
    return isOver();
}

// ---- The shelter ----

struct Shelter : GameTest {
    Shelter() { game.enter(rmLodgeCobra); }

    double vossState() const { return fieldOf(kindOf<obj50ManagerBunker>, "state"); }
};

TEST_F(Shelter, VossWalksUpOnlyOnceJakeIsNearAndTalksUntilTheJobIsHis) {
    game.step(60);
    EXPECT_EQ(vossState(), 0) << "Jake has not come near yet";
    Instance& voss = the(kindOf<obj50ManagerBunker>);
    // This offset is about 73 px away, near enough to start him. The later limit of 49 px
    // therefore proves that he walked up before speaking.
    livingPlayer()->moveTo(voss.position() + Point{-70, 20});
    game.step();
    EXPECT_EQ(vossState(), 1);
    EXPECT_FALSE(livingPlayer()->active);

    ASSERT_TRUE(pageOnUntil(
        game, [&] { return vossState() >= 2; }, 600));
    EXPECT_LE(distance(voss.position(), livingPlayer()->position()), 49);
    ASSERT_TRUE(pageOnUntil(
        game, [&] { return vossState() == 17; }, 6000));
    EXPECT_TRUE(global.done);
    EXPECT_TRUE(livingPlayer()->active);
}

TEST_F(Shelter, VossWaitsWhileThereIsNoPlayerToTalkTo) {
    Instance& voss = the(kindOf<obj50ManagerBunker>);
    livingPlayer()->moveTo(voss.position() + Point{-70, 20});
    game.step();
    ASSERT_EQ(vossState(), 1);
    const Point before = voss.position();
    // Removed after the approach has begun, so the scene must hold in state 1 without moving or
    // talking rather than look for a player who is gone.
    destroyAll<objPlayer>();
    game.step(120);
    EXPECT_EQ(vossState(), 1);
    EXPECT_EQ(voss.position(), before);
    EXPECT_FALSE(isTalking());
}

// ---- Voss's van on Canal Street ----

struct CanalStreet : GameTest {
    /// On the way in, and, once the job is done, on the way back down from the floor above.
    void arrive(bool jobDone) {
        game.enter(rmMethLabFloor1);
        // He pulls on his hood beside the car first.
        game.tap(Key::Z);
        // The level is not in play until the menu is gone. Enemies and the car are then removed,
        // so that only the van can act on the player.
        ASSERT_TRUE(game.stepUntil([] { return !exists<objCobraMaskMenu>(); }, 300));
        destroyAll<objEnemy>();
        destroyAll<objCobraCar>();
        livingPlayer()->moveTo({560, 548});
        game.step();
        if (jobDone) {
            // Set before the round trip, so that the floor is entered again with the level already
            // done.
            global.done = true;
            game.enter(rmMethLabFloor2);
            game.enter(rmMethLabFloor1);
            game.step();
        }
    }
    double vanState() const { return fieldOf(kindOf<objManagerVan>, "state"); }
};

TEST_F(CanalStreet, TheVanStaysOutOfSightAndSilentWhileTheJobIsOpen) {
    arrive(false);
    EXPECT_FALSE(the(kindOf<objManagerVan>).visible);
    // Well past the line that stops him in the next test, which lies between x 600 and x 620, so
    // only the open job can be holding the van back.
    livingPlayer()->moveTo({700, 548});
    game.step(30);
    EXPECT_EQ(vanState(), 0);
    EXPECT_TRUE(livingPlayer()->active);
}

TEST_F(CanalStreet, OnceTheJobIsDoneVossStopsJakePastTheLineAndLetsHimGoAfterFourMessages) {
    arrive(true);
    Instance& van = the(kindOf<objManagerVan>);
    EXPECT_TRUE(van.visible);
    livingPlayer()->moveTo({600, 548});
    game.step(10);
    EXPECT_EQ(vanState(), 0) << "at x 600 he is not past the line";
    livingPlayer()->moveTo({620, 548});
    game.step();
    EXPECT_EQ(vanState(), 1);
    EXPECT_FALSE(livingPlayer()->active);
    // State 3 is the end of the scene: all four messages have been counted and control is his
    // again.
    ASSERT_TRUE(pageOnUntil(
        game, [&] { return vanState() == 3; }, 4000));
    EXPECT_EQ(fieldOf(kindOf<objManagerVan>, "message"), 4);
    EXPECT_TRUE(livingPlayer()->active);
    game.step(80);
    EXPECT_EQ(van.image_index, 0) << "the door slides shut behind him";
}

// ---- The top floor ----

struct TopFloor : GameTest {
    // Null until an iceman has taken on the part after the fall, so the tests also use it to tell
    // that this has happened.
    Instance* dragger() const { return first(kindOf<objCobraEnemy>); }

    /// Jake shot on the stairs with one iceman left on the floor.
    void shootJake() {
        game.enter(rmMethLabFloor3);
        Instance* keep = nullptr;
        // Keeps the first enemy found beyond x 640 and y 220 and destroys the rest, including
        // later ones in the same area, so that it is certain who will come for the body.
        for (objEnemy& enemy : all<objEnemy>())
            if (!keep && enemy.x > 640 && enemy.y > 220)
                keep = &enemy;
            else
                enemy.destroy();
        auto& cobra = dynamic_cast<objPlayer&>(spawn(kindOf<objPlayerCobra>, {900, 420}));
        game.step();
        scrPlayerDieShot(cobra, 0, 1);
    }
};

TEST_F(TopFloor, TheNearestIcemanDragsTheBodyAwayAndTheScreenFadesToTheScoreForTheCamp) {
    shootJake();
    ASSERT_TRUE(game.stepUntil([&] { return dragger() != nullptr; }, 200));
    ASSERT_TRUE(game.stepUntil([&] { return fieldOf(kindOf<objCobraEnemy>, "state") == 2; }, 2000));
    int dragged = 0;
    double lastViewY = view.y;
    bool scrolledTooFast = false;
    bool bodyStrayed = false;
    // The limit of 400 ends the loop if the fade never begins, and the count then fails the check
    // for 150.
    while (!effector()->next && dragged < 400) {
        game.step();
        ++dragged;
        // A missing body counts as strayed. With one present, distances from 29 to 31 px pass.
        const objPlayerDead* body = first<objPlayerDead>();
        // He is placed 30 px ahead of it in his step, and then takes his own step of 1 px along the path.
        bodyStrayed |= !body || std::abs(distance(body->position(), dragger()->position()) - 30) > 1 + 1e-5;
    }
    EXPECT_EQ(dragged, 150) << "the fade begins 150 steps into the drag";
    EXPECT_FALSE(bodyStrayed) << "the body stays 30 px behind him";
    EXPECT_EQ(effector()->nextroom, rmScore);
    EXPECT_EQ(global.level, rmCamp3Night);
    int fading = 0;
    while (inRoom(rmMethLabFloor3) && fading < 500) {
        lastViewY = view.y;
        game.step();
        ++fading;
        // Upward scrolling may be at most 4 px a step. The room is asked again because the last
        // step may change it, and the view of the score screen must not be compared with this one.
        scrolledTooFast |= inRoom(rmMethLabFloor3) && lastViewY - view.y > 4 + 1e-5;
    }
    EXPECT_TRUE(inRoom(rmScore));
    EXPECT_NEAR(fading, 361, 2) << "the fade is stretched";
    EXPECT_FALSE(scrolledTooFast);
}

TEST_F(TopFloor, NothingOffersARestartThatRWouldNotGive) {
    shootJake();
    bool offered = false;
    // Looks at the picture after each step, so that an offer shown for a single frame is caught as
    // well.
    for (int step = 0; step < 300 && !dragger(); ++step) {
        game.step();
        offered |= game.drewText("PRESS R TO RESTART");
    }
    ASSERT_TRUE(dragger());
    for (int step = 0; step < 100; ++step) {
        game.step();
        offered |= game.drewText("PRESS R TO RESTART");
    }
    EXPECT_FALSE(offered) << "his fall is the story's, and R does not take it back";
    game.tap(Key::R);
    game.step(20);
    EXPECT_TRUE(exists<objPlayerDead>());
    EXPECT_TRUE(dragger());
}

TEST_F(TopFloor, TheDragGoalIsLeftFreeForTheBody) {
    game.enter(rmMethLabFloor3);
    spawn(kindOf<objPlayerCobra>, {900, 420});
    game.step();
    // The probe is a player figure, so the spot is tested with a player's collision shape instead
    // of as a bare point.
    Instance& probe = spawn(kindOf<objPlayerCobra>, {576, 208});
    EXPECT_TRUE(probe.placeFree(probe.position()));
}

// ---- The office ----

struct Office : GameTest {
    Office() { game.enter(rmLodgeOffice); }

    double vossState() const { return fieldOf(kindOf<obj50Manager>, "state"); }
    // Both figures are looked up on each call, since a test may enter the room again and old
    // references would then point at instances of the earlier visit.
    Instance& jake() { return the(kindOf<objCobraSitChair>); }
    Instance& voss() { return the(kindOf<obj50Manager>); }
    // State 2 alone is not enough: he moves toward larger x during it, so the threshold picks the
    // moment on his way back.
    bool vossIsBackFrom(double x) { return vossState() == 2 && voss().x >= x; }
    void waitForVossAt(double x) {
        ASSERT_TRUE(pageOnUntil(
            game, [&] { return vossIsBackFrom(x); }, 4000));
    }
};

TEST_F(Office, TheSeatedRepoManIsStraightAboveWhereVossStopsToShoot) {
    // He faces 90, straight up the screen, so his shot can only meet the chair if both share the
    // same x and the chair has the smaller y.
    EXPECT_EQ(jake().x, voss().x);
    EXPECT_LT(jake().y, voss().y);
    EXPECT_EQ(voss().image_angle, 90);
}

TEST_F(Office, TheDiskCanBeTakenOnlyWhileVossIsOutOnTheLeft) {
    struct Case {
        const char* when;
        // The two values lie on either side of x 270: at 200 the disk can still be taken, at 280
        // no longer.
        double vossX;
        bool taken;
    };
    const Case cases[] = {
        {"while he is still far left", 200, true},
        {"once he is on his way back past x 270", 280, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        game.enter(rmLodgeOffice);
        waitForVossAt(c.vossX);
        game.tap(Key::MouseLeft);
        game.step(60);
        EXPECT_EQ(exists<objFloppy>(), !c.taken);
        EXPECT_EQ(jake().image_speed, 0) << "the reach plays once and stops";
    }
}

TEST_F(Office, TheShotCutsTheReachAndThenTheRoomToTheCamp) {
    waitForVossAt(96);
    game.tap(Key::MouseRight);
    game.step(8);
    ASSERT_EQ(jake().sprite_index, sprCobraFloppy);
    // The reach must be past its first frames, or the check below could not tell a restarted
    // animation from one that kept its old index.
    ASSERT_GT(jake().image_index, 1);
    // Fired from 12 px below him at 12 px a step, so it arrives within the single step that
    // follows.
    launchFacing(kindOf<objEBullet>, jake().position() + Point{0, 12}, 90, 12);
    game.step();
    EXPECT_EQ(jake().sprite_index, sprCobraDieChair);
    EXPECT_LE(jake().image_index, 0.15 + 1e-5) << "the death plays from its first frame";

    ASSERT_TRUE(pageOnUntil(
        game, [&] { return effector()->next; }, 4000));
    EXPECT_EQ(effector()->nextroom, rmCamp3Night);
    // The death animation has stopped at index 15 and holds there when the change of room begins.
    EXPECT_NEAR(jake().image_index, 15, 1e-5);
    int steps = 0;
    while (inRoom(rmLodgeOffice) && steps < 60) {
        game.step();
        ++steps;
    }
    // At most 7 steps, against the roughly 361 of the stretched fade on the top floor.
    EXPECT_LE(steps, 7) << "a cut to black after the shot";
}

} // namespace
} // namespace palmora
