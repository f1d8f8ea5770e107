#include "assets/figures.hpp"
#include "assets/sounds.hpp"
#include "game/presentation/dialogue_test.hpp"
#include "runtime/assets.hpp"
#include "runtime/snapshot.hpp"
#include "story/scene.hpp"
#include "world/boxing_bag.hpp"

// Lev's later hideouts: the bag work that Osip walks in on, the talk after the club, the drink before the bank, the
// two hired men who follow him and the door staff who take no notice.

namespace palmora {
namespace {

struct Seizure : DialogueTest {
    Instance& the(KindId kind) {
        Instance* found = first(kind);
        if (!found)
            throw std::logic_error("the room has none");
        return *found;
    }

    double number(KindId kind, std::string_view field) { return findField(the(kind), field)->read().number(); }

    /// Pages through every message until the scene has asked no more for a while.
    void hearOut(int patience = 2) {
        constexpr int mostPages = 80;
        for (int page = 0; page < mostPages && (isTalking() || game.stepUntil(isTalking, patience)); ++page)
            turnPage();
    }

    /// Steps on and counts the thuds of the bag.
    int punchesIn(int frames) {
        const int before = game.timesPlayed(sndBoxingBag);
        game.step(frames);
        return game.timesPlayed(sndBoxingBag) - before;
    }
};

TEST_F(Seizure, ArtHasTheFramesThatTheScenesStepThrough) {
    struct Row {
        Sprite sprite;
        int frames;
    };
    // The boxing loop lands on frames 7 and 12, and the drink is stepped by hand to frame 19 and waited for.
    constexpr Row rows[] = {
        {sprSonIdleBox, 13},
        {sprSonIdleDrinkVodka, 20},
        {sprEMafiaDrinkVodka, 20},
        {sprEMafiaDrinkVodkaBag, 20},
    };
    for (const Row& row : rows)
        EXPECT_EQ(frameCount(row.sprite), row.frames) << nameOf(row.sprite);
}

TEST_F(Seizure, LevRestsAMinuteThenLandsTwoPunchesALoopAndRestsAgain) {
    game.arena(640, 480, rmSonHideout2, {{kindOf<objSonIdleBox>, {320, 200}, 90}, {kindOf<objBoxingBag>, {320, 170}}});
    EXPECT_EQ(punchesIn(60), 0) << "he waits 60 steps before the first loop";
    // At 0.2 frames a step the right lands on frame 7 after 35 steps and the left on frame 12 after 60; the loop of
    // 13 frames takes 65, and the next one cannot begin for another 60.
    EXPECT_EQ(punchesIn(33), 0);
    EXPECT_EQ(punchesIn(4), 1) << "the right, on frame 7";
    EXPECT_EQ(punchesIn(20), 0);
    EXPECT_EQ(punchesIn(5), 1) << "the left, on frame 12";
    EXPECT_EQ(punchesIn(4), 0);
    Instance& bag = the(kindOf<objBoxingBag>);
    EXPECT_EQ(findField(bag, "punch")->read().number(), 1);
    EXPECT_NEAR(bag.image_angle, 90, 1e-6) << "it swings away from him";
    EXPECT_EQ(punchesIn(59), 0);
    EXPECT_EQ(punchesIn(60 + 66), 2) << "the pause between loops is 60 to 120 steps";
}

TEST_F(Seizure, OsipWalksUpToLevAndLevIsPlayedOnceTheyHaveTalked) {
    game.enter(rmSonHideout2);
    Instance& lev = the(kindOf<objSonIdleBox>);
    Instance& osip = the(kindOf<objHenchmanEnter>);
    EXPECT_FALSE(livingPlayer());
    ASSERT_TRUE(game.stepUntil(isTalking, 600));
    EXPECT_NEAR(osip.y, lev.y + 32, 1);
    EXPECT_EQ(number(kindOf<objHenchmanEnter>, "state"), 1);

    // Until message 9 he keeps at the bag; after it he turns once his loop is over.
    while (number(kindOf<objHenchmanEnter>, "state") < 10) {
        turnPage();
        game.step(2);
    }
    EXPECT_TRUE(game.stepUntil([&] { return lev.sprite_index == sprSonWalkUnarmed; }, 200));
    EXPECT_EQ(lev.image_speed, 0);

    global.done = false;
    game.step(200); // He has turned to face Osip by now.
    const Point stood = lev.position();
    EXPECT_NEAR(lev.image_angle, 270, 5) << "he has turned to face Osip";
    hearOut(); // The boxing figure is gone after this.
    ASSERT_TRUE(game.stepUntil([] { return livingPlayer() != nullptr; }, 5));
    const objPlayer* son = livingPlayer();
    EXPECT_EQ(son->kind(), kindOf<objSon>);
    EXPECT_EQ(son->position(), stood);
    EXPECT_TRUE(global.done);
    EXPECT_EQ(global.style, SonStyle::Sword);
    EXPECT_NEAR(osip.image_angle, directionTo(osip.position(), son->position()), 1e-6);
}

TEST_F(Seizure, OsipMayWalkAsSoonAsLevsLastWordIsAsked) {
    game.enter(rmSonHideoutPart2);
    objPlayer& osip = *livingPlayer();
    game.step(2);
    // Messages 0 to 12 are written; the thirteenth is asked and has no pages, so nothing waits on it.
    ASSERT_TRUE(isTalking());
    int asked = 0;
    for (int page = 0; page < 80 && asked < 13; ++page) {
        EXPECT_FALSE(osip.active) << "held through message " << asked;
        turnPage();
        const int now = static_cast<int>(number(kindOf<objSonHideout2Outro>, "state"));
        EXPECT_LE(now - asked, 1) << "one message at a time";
        asked = now;
    }
    game.step(2);
    EXPECT_EQ(number(kindOf<objSonHideout2Outro>, "state"), 13);
    EXPECT_TRUE(osip.active);
}

TEST_F(Seizure, TheDrinkWaitsForLevsToastAndThenTheThreeDrinkTogether) {
    game.enter(rmSonHideout3);
    objPlayer& lev = *livingPlayer();
    EXPECT_EQ(lev.sprite_index, sprSonIdleDrinkVodka);
    EXPECT_FALSE(lev.active);
    EXPECT_NEAR(lev.dir, 180, 1e-6);
    game.step(29);
    EXPECT_FALSE(isTalking()) << "30 steps before the toast";
    game.step(3);
    ASSERT_TRUE(isTalking());
    game.step(120);
    EXPECT_EQ(lev.image_index, 0) << "nobody drinks while he talks";
    hearOut();
    EXPECT_TRUE(game.stepUntil([&] { return lev.active; }, 140)) << "about 127 steps of drinking";
    EXPECT_EQ(lev.sprite_index, sprSonWalkUnarmed);
    EXPECT_EQ(lev.image_index, 0);
    for (const KindId robber : {kindOf<objRobberVodka>, kindOf<objRobberVodkaBag>})
        EXPECT_NEAR(the(robber).image_index, 19, 1e-6);
}

TEST_F(Seizure, TheHiredMenFollowLevOnceHeMayMoveAndComeOutOnHisOtherSide) {
    game.arena(
        640, 480, rmSonHideout3,
        {{kindOf<objSon>, {300, 200}}, {kindOf<objRobberVodka>, {200, 200}}, {kindOf<objRobberVodkaBag>, {200, 260}}});
    objPlayer& lev = *livingPlayer();
    Instance& door = the(kindOf<objRobberVodka>);
    Instance& bag = the(kindOf<objRobberVodkaBag>);
    lev.setControlled(false);
    game.step(30);
    EXPECT_EQ(door.sprite_index, sprEMafiaDrinkVodka) << "they drink on while he is held";
    EXPECT_EQ(door.position(), Point(200, 200)) << "the first room start leaves him where the room put him";
    lev.setControlled(true);
    game.step(60);
    EXPECT_EQ(door.sprite_index, sprEMafiaWalkUnarmed);
    EXPECT_EQ(bag.sprite_index, sprRobberWalkBag);
    EXPECT_FALSE(door.solid);
    EXPECT_LT(distance(door.position(), lev.position()), 60);

    EXPECT_EQ(findField(door, "start")->read().number(), 0) << "the room's own start has passed";

    lev.moveTo({300, 200});
    door.moveTo({280, 190});
    bag.moveTo({300, 1000}); // Far below the floor: he could not come out there.
    lev.persistent = true;
    door.roomEnd();
    bag.roomEnd();
    EXPECT_TRUE(door.persistent) << "he goes where Lev is carried";
    lev.moveTo({400, 240});
    door.roomStart();
    bag.roomStart();
    game.step(1);
    EXPECT_EQ(bag.position(), lev.position()) << "a place off the floor becomes Lev's own";
    game.step(2);
    EXPECT_NEAR(door.x, 420, 1) << "20 px left of him becomes 20 px right";
    EXPECT_NEAR(door.y, 230, 1);
}

TEST_F(Seizure, TheDoorStaffPauseAndBreatheOutAsTheirRulesSay) {
    game.arena(640, 480, rmSonHideout2,
               {{kindOf<objSonGuardIdlePhone>, {200, 200}}, {kindOf<objSonGuardIdleSmoke>, {400, 200}, 0}});
    Instance& smoker = the(kindOf<objSonGuardIdleSmoke>);
    smoker.direction = 270;
    ASSERT_TRUE(game.stepUntil([] { return exists(kindOf<objSmokeExhale>); }, 200));
    const Instance& puff = the(kindOf<objSmokeExhale>);
    EXPECT_NEAR(puff.direction, 270, 1e-6) << "along his heading, not his drawing angle";
    EXPECT_NEAR(puff.speed, 0.25, 1e-6);
    EXPECT_EQ(smoker.image_speed, 0);

    Instance& caller = the(kindOf<objSonGuardIdlePhone>);
    ASSERT_TRUE(game.stepUntil([&] { return caller.image_speed != 0; }, 101)); // Past any pause already begun.
    int pauses = 0;
    for (int frame = 0; frame < 20'000 && pauses < 3; ++frame) {
        game.step();
        if (caller.image_speed != 0)
            continue;
        ++pauses;
        int held = 0;
        while (caller.image_speed == 0) {
            game.step();
            ++held;
        }
        EXPECT_EQ(held, 100) << "he always listens for exactly 100 steps";
    }
    EXPECT_EQ(pauses, 3);
}

TEST_F(Seizure, WithNobodyToPlayTheHideoutsWaitWithoutHarm) {
    game.enter(rmSonHideout3);
    destroyAll<objPlayer>();
    game.step(40);
    hearOut();
    game.step(200);
    EXPECT_EQ(number(kindOf<objHideout3>, "state"), 1) << "the drink waits for somebody to drink it";
}

} // namespace
} // namespace palmora
