#include "enemies/corpse.hpp"
#include "game/presentation/dialogue_test.hpp"
#include "player/player.hpp"
#include "story/chapter24/meeting.hpp"
#include "story/scene.hpp"

// The meeting at the top of Bastidas's house: who may be shot when, the gunmen who wait out of sight, and a shoot-out
// that ends whatever the guns can still reach.

namespace palmora {
namespace {

using State = objColombianBoss::State;

constexpr Point belowTheStairs{480, 470};
constexpr int longestMeeting = 6000;
constexpr int longestShootOut = 2000;

struct TakeOverMeeting : DialogueTest {
    void SetUp() override { game.enter(rmSonMansionFloor4); }

    objColombianBoss& boss() { return *first<objColombianBoss>(); }

    void bringLev() { spawn(kindOf<objSon>, belowTheStairs); }

    /// Walks him up and pages through the talk until the old man has reached that state.
    bool meetUntil(State state) {
        game.hold(Key::W);
        for (int frame = 0; frame < longestMeeting; ++frame) {
            if (!exists<objColombianBoss>() || boss().state >= state) {
                game.release(Key::W);
                return true;
            }
            if (isTalking())
                turnPage();
            else
                game.step();
        }
        game.release(Key::W);
        return false;
    }

    /// Up to the order to fire, with the son's last word read out.
    bool meetUntilTheShooting() {
        if (!meetUntil(State::ShootOut))
            return false;
        while (isTalking())
            turnPage();
        return true;
    }

    static bool standing() {
        return exists<objColombianBoss>() || exists<objColombianNPC>() || exists<objColombianHenchman>();
    }

    void shoot(const Instance& figure) {
        Instance& bullet = spawn(kindOf<objBullet>, figure.position() - Point{20, 0});
        bullet.direction = 0;
        bullet.speed = 12;
        game.step(4);
    }
};

TEST_F(TakeOverMeeting, TheGunmenWaitOutOfSightUntilTheirSideIsSentFor) {
    bringLev();
    game.step();
    ASSERT_EQ(count<objMafiaNPC>(), 10);
    for (const objMafiaNPC& gunman : all<objMafiaNPC>())
        EXPECT_FALSE(gunman.visible) << gunman.x;

    ASSERT_TRUE(meetUntil(State::LeftArrive));
    for (const objMafiaNPC& gunman : all<objMafiaNPC>())
        EXPECT_EQ(gunman.visible, gunman.x < 480) << gunman.x;
    ASSERT_TRUE(boss().target);
    EXPECT_LT(boss().target.get()->x, 480);

    ASSERT_TRUE(meetUntil(State::RightArrive));
    for (const objMafiaNPC& gunman : all<objMafiaNPC>())
        EXPECT_TRUE(gunman.visible) << gunman.x;
    EXPECT_GT(boss().target.get()->x, 480);
}

TEST_F(TakeOverMeeting, BulletsPassTheOldManAndHisPeopleByUntilHeTalksButNotTheDogs) {
    shoot(boss());
    shoot(*first<objColombianNPC>());
    EXPECT_TRUE(exists<objColombianBoss>());
    EXPECT_EQ(count<objColombianNPC>(), 8);

    shoot(*first<objColombianHenchman>());
    EXPECT_FALSE(exists<objColombianHenchman>());
    EXPECT_EQ(count<objDeadBody>(), 3); // The keeper and both dogs, to one bullet.
}

/// Without the son on the floor nothing starts, and losing him on the way up stalls the walk without a fault.
TEST_F(TakeOverMeeting, WaitsForTheSonAndDoesNotReachForHimWhenHeIsGone) {
    game.step(200);
    EXPECT_EQ(boss().state, State::Waiting);
    bringLev();
    ASSERT_TRUE(meetUntil(State::Led));
    destroyAll<objPlayer>();
    game.step(100);
    EXPECT_EQ(boss().state, State::Led);
}

/// Ways for the last Colombians to be out of the guns' reach.
struct StandOff {
    const char* what;
    bool emptyGuns;
    bool outsideTheSweeps;
};
constexpr StandOff standOffs[] = {
    {"the guns are empty", true, false},
    {"everyone stands outside the sweeps", false, true},
    {"both", true, true},
};

struct TakeOverStandOff : TakeOverMeeting, testing::WithParamInterface<StandOff> {};

/// The shoot-out has to end even when the guns can no longer reach the last Colombians: the son stays locked until
/// the room changes, so a stand-off would hold the game for good.
TEST_P(TakeOverStandOff, EndsWhenNoGunCanReachTheLastOfThem) {
    bringLev();
    ASSERT_TRUE(meetUntil(State::LastWord));
    for (objMafiaNPC& gunman : all<objMafiaNPC>())
        if (GetParam().emptyGuns)
            gunman.ammo = 0;
    for (objColombianNPC& man : all<objColombianNPC>())
        if (GetParam().outsideTheSweeps)
            man.moveTo({480, 500});
    ASSERT_TRUE(meetUntilTheShooting());
    EXPECT_TRUE(game.stepUntil([] { return !standing(); }, longestShootOut));
    EXPECT_TRUE(game.until(rmScore, longestShootOut));
    EXPECT_EQ(global.level, rmLSDIntro);
}

INSTANTIATE_TEST_SUITE_P(TakeOverMeeting, TakeOverStandOff, testing::ValuesIn(standOffs),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(TakeOverMeeting, TheGunmenShootTheRoomEmptyAndTheSonIsNeverLetGo) {
    bringLev();
    ASSERT_TRUE(meetUntilTheShooting());
    ASSERT_TRUE(game.stepUntil([] { return !standing(); }, longestShootOut));
    EXPECT_EQ(count<objDeadBody>(), 12);
    const objPlayer* son = livingPlayer();
    ASSERT_TRUE(son);
    EXPECT_FALSE(son->active);
    EXPECT_TRUE(game.until(rmScore, longestShootOut));
}

} // namespace
} // namespace palmora
