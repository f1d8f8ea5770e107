/*
 * Checks a gang leader who paints, speaks and then walks his rounds, and a train whose speed
 * drives its tunnel effects. The leader holds the writer from arrival until he has finished or
 * died, and his sprite tells the tests which phase he is in. The train tests step the ride frame
 * by frame and check its fields at each step, since the rules concern the whole run and not just
 * its end.
 */
#include "assets/figures.hpp"
#include "frame/effector.hpp"
#include "game/game_test.hpp"
#include "player/player.hpp"
#include "story/chapter13/gang_leader.hpp"
#include "story/chapter13/subway_ride.hpp"
#include "story/scene.hpp"
#include "story/train.hpp"

namespace palmora {
namespace {

constexpr Point leaderAtTheWall{200, 100};
constexpr int setUp = 3;

/// The concourse with its leader, and the writer come up from the ticket hall.
struct GangLeader : GameTest {
    objGangLeader* leader = nullptr;
    objPlayer* writer = nullptr;

    // The waypoints are spawned in the order given, which is the order the rounds are expected to
    // follow. The few steps at the end give the leader time to take hold of the writer, so tests
    // may rely on that at once.
    void arrive(Point at, std::vector<Point> rounds = {}) {
        game.arena(1200, 480, rmSubwayUpstairs2);
        for (const Point point : rounds)
            spawn(kindOf<objWayPoint>, point);
        writer = &dynamic_cast<objPlayer&>(spawn(kindOf<objWriter>, at));
        leader = &spawn<objGangLeader>(leaderAtTheWall);
        game.step(setUp);
    }

    /// Closes his lines as they come, until he has put the can away.
    void hearHimOut() {
        // The change of sprite marks the end of the speech, as silence alone would also match the
        // painting before it.
        for (int frame = 0; frame < 600 && leader->sprite_index == sprGangLeaderGrafitti; ++frame) {
            if (isTalking() && frame % 8 == 0)
                game.tap(Key::Z);
            else
                game.step();
        }
        ASSERT_EQ(leader->sprite_index, sprGangLeaderWalk);
    }
};

TEST_F(GangLeader, HoldsTheWriterThroughHisSpeechAndThenLetsHimGo) {
    arrive({200, 400});
    EXPECT_FALSE(writer->active);
    game.step(150);
    EXPECT_FALSE(isTalking()) << "he paints for a while first";
    hearHimOut();
    EXPECT_TRUE(writer->active);
}

/// A room that lays out no rounds for him is no reason to walk off into nothing.
TEST_F(GangLeader, StandsHisGroundWithoutWaypoints) {
    arrive({1100, 420});
    hearHimOut();
    game.step(300);
    ASSERT_TRUE(exists<objGangLeader>());
    EXPECT_EQ(leader->position(), leaderAtTheWall);
}

TEST_F(GangLeader, WalksHisRoundsInTheOrderTheyWereLaid) {
    const std::vector<Point> rounds{{200, 200}, {400, 200}, {400, 100}};
    arrive({1150, 440}, rounds); // Too far off for him to see.
    hearHimOut();
    std::vector<int> visited;
    for (int frame = 0; frame < 3000 && visited.size() < 4; ++frame) {
        // Notes the target only when it changes, so a long walk to one point counts once. The
        // fourth entry shows the wrap from 2 back to 0.
        if (visited.empty() || visited.back() != leader->current)
            visited.push_back(leader->current);
        game.step();
    }
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 0}));
}

/// Shot while he talks, he must not leave the writer frozen for good.
TEST_F(GangLeader, ShotInTheMiddleOfHisSpeechLetsTheWriterGo) {
    arrive({200, 400});
    const int scoreBefore = global.myscore;
    // Spawned on the leader's own position, so the hit does not depend on a flight across the
    // room.
    Instance& bullet = spawn(kindOf<objBullet>, leaderAtTheWall);
    bullet.direction = 90;
    game.step(2);
    EXPECT_FALSE(exists<objGangLeader>());
    EXPECT_TRUE(writer->active);
    EXPECT_EQ(global.myscore - scoreBefore, 1000);
    const Instance* corpse = first(kindOf<objDeadBody>);
    ASSERT_NE(corpse, nullptr);
    EXPECT_EQ(corpse->sprite_index, sprGangLeaderDeadMachinegun);
}

/// The car pulls out under the beggar's feet.
struct SubwayRide : GameTest {
    objTrain* train = nullptr;

    SubwayRide() {
        game.arena(484, 256, rmSubway1);
        spawn(kindOf<objSubwayHobo>, {500, 124});
        train = &spawn<objTrain>({0, 0});
    }
};

TEST_F(SubwayRide, TheTunnelStreamsPastOnlyAboveTwelvePixelsAStep) {
    bool sawLinesTooSoon = false;
    int stepsAboveTwelve = 0;
    for (int frame = 0; frame < 1100; ++frame) {
        game.step();
        if (train->trainspeed <= 12 && count(kindOf<objSpeedLine>) > 0)
            sawLinesTooSoon = true;
        // Shows that the ride did pass the threshold; otherwise the absence of early lines would
        // prove nothing.
        if (train->trainspeed > 12)
            ++stepsAboveTwelve;
        ASSERT_GE(train->myx, 0);
        ASSERT_LE(train->myx, 480);
    }
    EXPECT_FALSE(sawLinesTooSoon);
    EXPECT_GT(stepsAboveTwelve, 0);
    EXPECT_GT(count(kindOf<objSpeedLine>), 0);
    // The loop runs 80 steps beyond that point, so this also shows that the speed stays at 24.
    EXPECT_NEAR(train->trainspeed, 24, 1e-5) << "full speed after 1,020 steps";
    EXPECT_LT(train->stationalpha, 1);
}

TEST_F(SubwayRide, AShakeOnlyEverJumpsUpAndThenDiesAway) {
    double previous = 0;
    for (int frame = 0; frame < 1500; ++frame) {
        game.step();
        const double now = train->rumble;
        // A rise of any size passes, but a fall must be exactly one decay step: 0.5 to 0.475 is
        // accepted, 0.5 to 0.4 is not.
        if (now < previous) {
            ASSERT_NEAR(previous - now, 0.025, 1e-9);
        }
        previous = now;
    }
}

} // namespace
} // namespace palmora
