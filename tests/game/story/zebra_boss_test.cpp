/*
 * Plays the hall from the son's arrival and checks the fight by step counts: scream, burst, sends,
 * charge, kill and the empty gun. The ZebraHall fixture enters the room through arriveInTheHall,
 * so every count of steps starts where that helper returns. From there standAside parks the son so
 * that a test about panes is not cut short by a charge, and sendAt brings the room to the step on
 * which the launcher picks a pane. ZebraHallSeen runs a stage with its camera on instead, and
 * judges the darkness by pixels of the picture.
 */
#include "assets/chapter25.hpp"
#include "assets/figures.hpp"
#include "assets/player.hpp"
#include "assets/sounds.hpp"
#include "enemies/corpse.hpp"
#include "frame/effector.hpp"
#include "game/game_test.hpp"
#include "game/story/zebra_hall.hpp"
#include "player/death.hpp"
#include "runtime/system.hpp"
#include "story/chapter25/zebra.hpp"

// The hall of panes on the son's trip, entered as the gate leaves him there.

namespace palmora {
namespace {

// Counted in steps from the arrival. The tests look one step later, so the first four sends are
// seen at 301, 441, 581 and 721.
constexpr int firstSend = 300, sendEvery = 140;

struct ZebraHall : GameTest {
    objZebraLauncher* launcher = nullptr;

    // A fatal assertion inside the helper returns only from the helper. The wrapper stops the
    // setup there, before launcher is looked up in a room that was not reached.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(arriveInTheHall(game));
        launcher = first<objZebraLauncher>();
        ASSERT_TRUE(launcher);
    }

    // Looked up afresh on each call and null once he is dead, which is what the waits on !son()
    // rely on. A pointer kept from before his death must not be used after it.
    objPlayer* son() { return livingPlayer(); }

    /// Keeps him out of every zebra's way, where no charge runs, and off the trigger.
    void standAside() {
        son()->moveTo({320, 144});
        son()->active = false;
    }

    static std::vector<objZebraGlassV*> rewinding() {
        std::vector<objZebraGlassV*> found;
        for (objZebraGlassV& pane : all<objZebraGlassV>())
            if (pane.rewind)
                found.push_back(&pane);
        return found;
    }

    /// Runs to the step of the send after this many frames of the room, and answers the panes it chose.
    std::vector<objZebraGlassV*> sendAt(int frame) {
        // Steps only the difference from the last call: sendAt(301) and then sendAt(441) run 301
        // and 140 steps. Frames must therefore be given in rising order.
        game.step(frame - elapsed);
        elapsed = frame;
        return rewinding();
    }
    // Counts only the steps made through sendAt. A test that calls game.step itself before sendAt
    // shifts the room ahead of this count.
    int elapsed = 0;
};

TEST_F(ZebraHall, TheRoomLinesEachSideWallWithThreePanesThrowingTheirGlassIntoTheHall) {
    int left = 0, right = 0;
    for (const objZebraGlassV& pane : all<objZebraGlassV>()) {
        if (pane.onLeftHalf()) {
            ++left;
            EXPECT_EQ(pane.shotdir, 0) << "at " << pane.y;
        } else {
            ++right;
            // Directions are degrees, with 0 to the right and 180 to the left, so each wall's
            // glass is aimed at the other wall.
            EXPECT_EQ(pane.shotdir, 180) << "at " << pane.y;
        }
    }
    EXPECT_EQ(left, 3);
    EXPECT_EQ(right, 3);
}

TEST_F(ZebraHall, TheScreamComesFirstThenEveryPaneBurstsTowardTheMiddle) {
    standAside();
    // The room is looked at after 130, 155 and 195 steps: the scream alone, then the burst, then
    // the shards spread out with the panes shattered.
    game.step(130);
    EXPECT_EQ(game.timesPlayed(sndZebraScream), 1);
    EXPECT_EQ(count<objZebraShard>(), 0);
    game.step(25);
    EXPECT_EQ(count<objZebraShard>(), 6 * objZebraGlassV::shardCount);
    EXPECT_EQ(game.timesPlayed(sndGlassBreakLSD), 1) << "one sound for the six panes";
    game.step(40);
    for (const objZebraShard& shard : all<objZebraShard>())
        EXPECT_LT(abs(shard.x - roomWidth() / 2), roomWidth() / 2 - 96) << "no shard flies out of the hall";
    for (const objZebraGlassV& pane : all<objZebraGlassV>()) {
        // The burst has to be over by now, since a shattered pane with frames on record is what a
        // later send rewinds.
        EXPECT_EQ(pane.image_index, objZebraGlassV::shattered);
        EXPECT_GT(pane.frames, 10) << "its burst is on record";
    }
}

TEST_F(ZebraHall, SendsStartOnTheLeftAndAlternateEveryHundredAndFortySteps) {
    standAside();
    for (int send = 0; send < 4; ++send) {
        // The launcher's own sign for a side: -1 is the left wall and 1 the right. Even sends go
        // left, odd ones right.
        const int side = send % 2 == 0 ? -1 : 1;
        const std::vector<objZebraGlassV*> chosen = sendAt(firstSend + 1 + send * sendEvery);
        // Fatal, because chosen[0] is read next. The size of one also shows that the pane of the
        // send before has finished rewinding.
        ASSERT_EQ(chosen.size(), 1U) << "send " << send;
        EXPECT_EQ(chosen[0]->onLeftHalf(), side < 0) << "send " << send;
        EXPECT_EQ(launcher->left, side);
        EXPECT_TRUE(launcher->zebra);
    }
}

TEST_F(ZebraHall, APaneRewindsItsBurstAndLetsItsZebraInFromEightyFivePixelsOutside) {
    standAside();
    std::vector<objZebraGlassV*> chosen = sendAt(firstSend + 1);
    ASSERT_EQ(chosen.size(), 1U);
    objZebraGlassV& pane = *chosen[0];
    // Has to be read on the step of the send, before the rewind eats into the record.
    const int recorded = pane.frames;
    ASSERT_GT(recorded, 0);
    game.step(recorded / 2);
    // One recorded frame is taken back per step. With 41 on record, 20 steps leave 21, and the
    // tolerance of 1 allows for the step on which the rewind begins.
    EXPECT_NEAR(pane.frames, recorded - recorded / 2, 1);
    EXPECT_FALSE(exists<objZebraBoss>()) << "the glass comes back before the zebra";
    ASSERT_TRUE(game.stepUntil([] { return exists<objZebraBoss>(); }, recorded));
    const objZebraBoss& zebra = *first<objZebraBoss>();
    // stepUntil stops on the first step that shows the zebra, and by then it has already run one
    // step of its charge inward from the release point.
    EXPECT_NEAR(zebra.x, pane.x - objZebraGlassV::releaseReach + objZebraBoss::charge, 1e-9);
    EXPECT_EQ(zebra.speed, objZebraBoss::charge);
    EXPECT_LT(zebra.image_alpha, 0.5) << "it comes out of the dark";
    ASSERT_TRUE(game.stepUntil([&] { return pane.image_index == objZebraGlassV::shattered; }, 30))
        << "it runs through its pane";
    // The pane is ready to throw a full load of glass again, and still into the hall, although
    // this time it was broken from outside.
    EXPECT_EQ(pane.shotdir, 0);
    EXPECT_EQ(pane.shards, objZebraGlassV::shardCount);
}

TEST_F(ZebraHall, APaneChosenWhileWholeLetsItsZebraThroughAtOnce) {
    standAside();
    objZebraGlassV* pane = nullptr;
    for (objZebraGlassV& glass : all<objZebraGlassV>())
        if (!glass.onLeftHalf())
            pane = &glass;
    ASSERT_TRUE(pane);
    // Sets by hand the flag a send would set, before the opening burst, so the pane has nothing to
    // take back and releases the zebra on the next step.
    pane->rewind = true;
    game.step();
    ASSERT_EQ(count<objZebraBoss>(), 1);
    const objZebraBoss& zebra = *first<objZebraBoss>();
    // The tolerance of one charge accepts the zebra both at its release point and one step along
    // its run.
    EXPECT_NEAR(zebra.x, pane->x + objZebraGlassV::releaseReach, objZebraBoss::charge);
    EXPECT_EQ(zebra.direction, 180);
    // The flag has to fall with the release, or the same pane would count as chosen on later
    // steps.
    EXPECT_FALSE(pane->rewind);
}

// A send whose half of the hall has no pane left in it skips its turn instead of drawing for ever, and the sends go on.
TEST_F(ZebraHall, ASendToAWallWithNoPanesIsSkipped) {
    standAside();
    for (objZebraGlassV& pane : all<objZebraGlassV>())
        if (pane.onLeftHalf())
            pane.destroy();
    EXPECT_TRUE(sendAt(firstSend + 1).empty());
    // The side is switched even though nobody is sent. That is why the next turn goes to the right
    // wall and not back to the empty one.
    EXPECT_EQ(launcher->left, -1);
    EXPECT_FALSE(launcher->zebra);
    // The timer has been set again in spite of the skipped turn and stands at 139, so the next
    // send is still seen at step 441.
    EXPECT_EQ(launcher->alarm[objZebraLauncher::sendTimer], sendEvery - 1);
    const std::vector<objZebraGlassV*> chosen = sendAt(firstSend + sendEvery + 1);
    ASSERT_EQ(chosen.size(), 1U);
    EXPECT_FALSE(chosen[0]->onLeftHalf());
}

TEST_F(ZebraHall, EveryLaneOfTheChargeStaysInSightWhereverHeStandsAndAims) {
    // A zebra fills about 20 px above and below the middle of its pane.
    constexpr double lanes[] = {96, 192, 288};
    constexpr double zebraReach = 20;
    // Four spots with four aims each give sixteen views. Aims are offsets from the spot: {320, 80}
    // with {0, -400} points at {320, -320}, far outside the picture, to pull the view as far as it
    // goes.
    const Point spots[] = {{320, 80}, {320, 340}, {140, 100}, {500, 330}};
    const Point aims[] = {{0, -400}, {0, 400}, {-400, -400}, {400, 400}};
    launcher->destroy(); // No zebra comes: only the view is watched.
    for (const Point spot : spots) {
        for (const Point aim : aims) {
            son()->moveTo(spot);
            game.pointAt(spot + aim);
            // Gives the view time to follow him and the aim before it is measured.
            game.step(60);
            for (const double lane : lanes) {
                // The outer lanes decide. The view may start no lower than 96 - 20 = 76 and must
                // reach down to at least 288 + 20 = 308.
                EXPECT_LE(view.y, lane - zebraReach) << spot.x << "," << spot.y << " aiming " << aim.y;
                EXPECT_GE(view.y + view.height, lane + zebraReach) << spot.x << "," << spot.y << " aiming " << aim.y;
            }
        }
    }
}

TEST_F(ZebraHall, AZebraThatReachesHimRunsHimDown) {
    game.step(firstSend + 1);
    // The first send is on the left, so this zebra runs to the right. With at(0) an empty list
    // throws instead of being read past its end.
    const objZebraGlassV& pane = *rewinding().at(0);
    // Moved into the lane only after the pane is chosen, since the test cannot know beforehand
    // which of the three it will be.
    son()->moveTo({200, pane.y + 32});
    son()->active = false;
    ASSERT_TRUE(game.stepUntil([&] { return !son(); }, 200));
    const objPlayerDead* body = first<objPlayerDead>();
    ASSERT_TRUE(body);
    EXPECT_EQ(body->sprite_index, sprSonDeadZebra);
    EXPECT_NEAR(body->direction, 0, 30) << "thrown the way it ran";
    EXPECT_TRUE(exists<objZebraBoss>()) << "and it runs on";
    EXPECT_TRUE(first<objZebraLauncher>()->on);
    game.step();
    EXPECT_TRUE(effector()->drawrestart) << "R is on offer on the trip too";
}

TEST_F(ZebraHall, OneBulletBurstsTheZebraLiftsTheDarkAndTakesHimOnNinetyStepsLater) {
    standAside();
    game.step(firstSend + 1);
    // The exists check must stand first, as there is no zebra to ask for its x until the pane has
    // rewound. Past x 200 it is well inside the hall.
    ASSERT_TRUE(game.stepUntil([] { return exists<objZebraBoss>() && first<objZebraBoss>()->x > 200; }, 120));
    const objZebraBoss& zebra = *first<objZebraBoss>();
    // The bullet starts on the zebra itself, so the next step is the hit. The reference is not
    // used after that step, because the zebra is gone.
    spawn(kindOf<objBullet>, zebra.position());
    game.step();
    EXPECT_FALSE(exists<objZebraBoss>());
    EXPECT_FALSE(launcher->on);
    EXPECT_FALSE(exists<objZebraFade>());
    EXPECT_EQ(count<objZebraParts>(), 12 + 5);
    EXPECT_TRUE(exists<objIntestine>());
    EXPECT_EQ(game.timesPlayed(sndLSDTigerDie), 1);
    // The kill fell on the step before, so this looks 86 steps after the room began to count. The
    // wait below then allows up to 96, which brackets the ninety.
    game.step(85);
    EXPECT_FALSE(isLeavingRoom());
    ASSERT_TRUE(game.stepUntil(isCarriedOnFromTheHall, 10));
    EXPECT_EQ(son()->sprite_index, sprSonWalkUnarmedLSD);
    EXPECT_GT(effector()->whitealpha, 0.5) << "in a white flash";
}

// After the kill, a zebra still running can kill him; the hall then waits for R rather than carry his body on.
TEST_F(ZebraHall, AfterTheKillOnlyASonOnHisFeetIsCarriedOn) {
    standAside();
    // Builds the moment after a kill by hand: launcher off, nothing left to wait for, remains on
    // the floor, and a body where the living son stood.
    launcher->on = false;
    launcher->wait = 0;
    spawn(kindOf<objZebraParts>, {300, 300});
    destroyAll<objPlayer>();
    spawn<objPlayerDead>({320, 144});
    game.step(60);
    EXPECT_FALSE(isLeavingRoom());
    EXPECT_EQ(currentRoom(), rmZebraBoss);
    for (const objPlayer& body : all<objPlayer>())
        EXPECT_FALSE(body.persistent);
}

TEST_F(ZebraHall, AnEmptyGunFreezesHimAndSendsOneZebraStraightAtHim) {
    standAside();
    game.step(200);
    ASSERT_TRUE(exists<objZebraShard>());
    // standAside took his control away. He gets it back first, so that active being false after
    // the step shows the freeze itself.
    son()->active = true;
    son()->ammo = 0;
    game.step();
    EXPECT_EQ(son()->sprite_index, sprSonFiddleMagnumLSD);
    EXPECT_FALSE(son()->active);
    EXPECT_FALSE(son()->aimon);
    game.step(95);
    EXPECT_GE(son()->image_index, 9 - 1e-5) << "he loops the end of the fiddle";
    EXPECT_LE(son()->image_index, 10.4 + 1e-5);
    EXPECT_FALSE(exists<objZebraBoss>()) << "not while the glass lies about";

    // 200 + 1 + 95 steps have gone by, which is the 296 here, so this runs the last 5 up to step
    // 301, when the first send would be due.
    game.step(firstSend + 1 - 296);
    EXPECT_EQ(rewinding().size(), 6U) << "every pane gathers itself";
    // An alarm of -1 is not running, so no further send can come.
    EXPECT_EQ(launcher->alarm[objZebraLauncher::sendTimer], -1) << "the sends are over";
    // The first send would have turned the flag to -1. It still being 1 shows that the gathering
    // took the place of that send.
    EXPECT_EQ(launcher->left, 1) << "the flag is left as it was";
    ASSERT_TRUE(game.stepUntil([] { return exists<objZebraBoss>(); }, 200));
    EXPECT_FALSE(exists<objZebraShard>());
    EXPECT_FALSE(rewinding().size()) << "and none lets a zebra in";
    const objZebraBoss& zebra = *first<objZebraBoss>();
    // It starts 230 px right of the middle and is seen after one step of its charge. Its height is
    // the son's own, so it cannot miss him.
    EXPECT_NEAR(zebra.x, roomWidth() / 2 + 230 - objZebraBoss::charge, 1e-9) << "from the right";
    EXPECT_EQ(zebra.y, son()->y);
    EXPECT_EQ(zebra.hspeed, -objZebraBoss::charge);
    EXPECT_EQ(zebra.image_yscale, -1);
    ASSERT_TRUE(game.stepUntil([&] { return !son(); }, 100));
    EXPECT_EQ(count<objZebraBoss>(), 1) << "only the one";
}

/// The dark lies beyond each side wall and nowhere else: the hall between them is seen.
struct ZebraHallSeen : testing::Test {
    playtest::Stage game{{.camera = true}};

    // Sums the red of ten pixels, 3 apart, to the right of a room x at three tenths of the
    // window's height. The room x is turned into a share of the view first: with a view from 0 and
    // 320 wide, x 80 is a quarter across, so a window 1280 wide is read from 320 to 347.
    int redAt(double roomX) {
        const double across = (roomX - view.x) / view.width;
        int sum = 0;
        for (int i = 0; i < 10; ++i)
            sum += game.pixel({windowSize().x * across + 3 * i, windowSize().y * 0.3}).r;
        return sum;
    }
};

TEST_F(ZebraHallSeen, TheDarknessCoversOnlyWhatLiesBeyondTheWalls) {
    ASSERT_NO_FATAL_FAILURE(arriveInTheHall(game));
    // The trip's own layers would tint the picture, and the red could then not be put down to the
    // hall or the dark.
    destroyAll<objLSD>();
    destroyAll<objLSDBlend>();
    // The room fades in, so a pixel read earlier would be dark everywhere.
    ASSERT_TRUE(game.stepUntil([] { return effector()->amount >= objEffector::fullPicture; }, 200));
    game.step();
    double leftFade = 0, rightFade = 0;
    // A left of 1 marks the right-hand fade, contrary to what the name suggests.
    for (const objZebraFade& fade : all<objZebraFade>())
        (fade.left == 1 ? rightFade : leftFade) = fade.x;
    EXPECT_LT(leftFade, roomWidth() / 2);
    EXPECT_GT(rightFade, roomWidth() / 2) << "the right-hand dark darkens what lies right of it";
    for (const double inTheHall : {view.x + 40, view.centre().x + 60, view.x + view.width - 60}) {
        // Where the view stands depends on the camera, so a sample counts only if it falls between
        // the two fades.
        if (inTheHall > leftFade && inTheHall < rightFade) {
            EXPECT_GT(redAt(inTheHall), 100) << "at x " << inTheHall;
        }
    }
    // Needs the view to reach past the fade's edge with 4 px to spare. Only there must all ten
    // samples be without any red.
    if (view.x < leftFade - objZebraFade::edge - 4) {
        EXPECT_EQ(redAt(view.x + 2), 0) << "beyond the left wall";
    }
}

} // namespace
} // namespace palmora
