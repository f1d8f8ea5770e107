#include "assets/figures.hpp"
#include "assets/player.hpp"
#include "assets/portraits.hpp"
#include "frame/actor.hpp"
#include "frame/effector.hpp"
#include "frame/globals.hpp"
#include "game/game_test.hpp"
#include "player/player.hpp"
#include "presentation/conversation.hpp"
#include "runtime/snapshot.hpp"
#include "story/scene.hpp"

#include <functional>

// The stash room at the gate of Lev's trip: the walk up to the table, the drinkers' death and the swallowing.

namespace palmora {
namespace {

constexpr Point tableAt{248, 178};
constexpr int framesToDrinkUp = 130; // 18 frames at 0.15 a step, and a few to spare.

struct GateScene : GameTest {
    objPlayer* lev = nullptr;
    Instance* scene = nullptr;

    /// An empty stash room with the table, a drinker, the man with the bag, a bill, and Lev below the line.
    void arrive(Point at = {248, 400}) {
        game.arena(576, 896, rmLSDGate);
        spawn(kindOf<objSonStashTable>, tableAt);
        spawn(kindOf<objMafiaDrinkLSD>, tableAt + Point{-32, -36});
        spawn(kindOf<objMafiaDrinkBagLSD>, tableAt + Point{58, 8});
        spawn(kindOf<objMoney>, tableAt + Point{-40, 40});
        lev = &dynamic_cast<objPlayer&>(spawn(kindOf<objSon>, at));
        scene = &spawn(kindOf<objLSDGateScene>, {0, 0});
        game.step();
    }

    /// Presses fire now and then, for the pages of the conversation, until the condition holds.
    bool talkUntil(const std::function<bool()>& condition, int frames) {
        for (int played = 0; played < frames; played += 15) {
            if (condition())
                return true;
            game.tap(Key::Z);
            game.step(14);
        }
        return condition();
    }

    int state() const { return findField(*scene, "state")->read().integer(); }

    /// Lev steps over the line and is walked up to the table.
    void crossTheLine() {
        lev->moveTo({248, 350});
        ASSERT_TRUE(game.stepUntil([&] { return lev->y <= 304; }, 60));
    }

    /// Through the drinkers' death and the wait, to the gate's page of the conversation.
    void openTheGate() {
        ASSERT_NO_FATAL_FAILURE(crossTheLine());
        ASSERT_TRUE(game.stepUntil([&] { return isTalking(); }, framesToDrinkUp + 120));
        ASSERT_TRUE(talkUntil([] { return effector()->sprite == sprFaceSonGate; }, 200));
    }
};

/// Over the line he is locked, faced up and walked to y 304; the drinkers wait as long as the shot man still crawls.
TEST_F(GateScene, TheWalkUpWaitsForTheCrawlerToBeGone) {
    arrive();
    Instance& crawler = spawn(kindOf<objMafiaSlither>, {240, 600});
    game.step(20);
    EXPECT_TRUE(lev->active) << "below the line he is free";
    ASSERT_NO_FATAL_FAILURE(crossTheLine());
    EXPECT_FALSE(lev->active);
    EXPECT_DOUBLE_EQ(lev->dir, 90);
    game.step(100);
    EXPECT_EQ(state(), 0);
    EXPECT_DOUBLE_EQ(first(kindOf<objMafiaDrinkBagLSD>)->image_index, 0);
    crawler.destroy();
    game.step(2);
    EXPECT_EQ(state(), 1);
}

/// When the bag man's bottle is empty every drinker dies, the floor's shotguns go, and Lev has spent four shells.
TEST_F(GateScene, TheDrinkersDieAndLevHasSpentFourShells) {
    const struct { int before, after; } cases[] = {{5, 1}, {4, 0}, {2, 0}, {0, 0}};
    for (const auto& shells : cases) {
        SCOPED_TRACE(shells.before);
        arrive();
        spawn(kindOf<objShotgun>, {100, 300});
        lev->ammo = shells.before;
        ASSERT_NO_FATAL_FAILURE(crossTheLine());
        ASSERT_TRUE(game.stepUntil([&] { return state() == 2; }, framesToDrinkUp));
        EXPECT_FALSE(exists(kindOf<objMafiaDrinkLSD>));
        EXPECT_FALSE(exists(kindOf<objMafiaDrinkBagLSD>));
        EXPECT_FALSE(exists(kindOf<objShotgun>));
        EXPECT_EQ(count(kindOf<objDeadBody>), 2);
        EXPECT_EQ(lev->sprite_index, sprSonWalkShotgun);
        EXPECT_EQ(lev->ammo, shells.after);
    }
}

/// The gate swallows only while its face is on the panel; Lev is dragged in as often as it takes, and the room is
/// left for the zebras once neither money nor a dragged Lev is left.
TEST_F(GateScene, TheGateSwallowsEverythingAndTakesLevOnToTheZebras) {
    arrive();
    ASSERT_NO_FATAL_FAILURE(crossTheLine());
    ASSERT_TRUE(game.stepUntil([&] { return isTalking(); }, framesToDrinkUp + 120));
    game.step(200);
    EXPECT_TRUE(exists(kindOf<objMoney>)) << "nothing moves before the gate speaks";
    EXPECT_TRUE(lev->visible);
    ASSERT_TRUE(talkUntil([] { return effector()->sprite == sprFaceSonGate; }, 200));
    for (int extra = 0; extra < 20; ++extra)
        spawn(kindOf<objMoney>, {60.0 + extra * 10, 700});
    ASSERT_TRUE(game.stepUntil([] { return exists(kindOf<objSonSuckedIn>); }, 80));
    EXPECT_FALSE(lev->visible);
    int draggedAway = 0;
    ASSERT_TRUE(game.stepUntil(
        [&] {
            draggedAway += !exists(kindOf<objSonSuckedIn>);
            return isLeavingRoom();
        },
        3000))
        << count(kindOf<objMoney>) << " bills left";
    EXPECT_FALSE(exists(kindOf<objMoney>));
    EXPECT_FALSE(exists(kindOf<objSonSuckedIn>));
    EXPECT_EQ(effector()->nextroom, rmZebraBoss);
    EXPECT_GT(global.shake, 0);
    EXPECT_GT(draggedAway, 0);
}

/// Without a player no trigger fires and nothing is written to him; the suction still ends, and the room is left.
TEST_F(GateScene, NothingWaitsForAPlayerWhoIsNotThere) {
    arrive({248, 340});
    lev->destroy();
    game.step(200);
    EXPECT_EQ(state(), 0);
    arrive();
    ASSERT_NO_FATAL_FAILURE(openTheGate());
    lev->destroy();
    ASSERT_TRUE(game.stepUntil([] { return isLeavingRoom(); }, 3000));
    EXPECT_FALSE(exists(kindOf<objSonSuckedIn>));
}

/// Dragged from where Lev stood at the table, he is gone past the panel's edge in the three stages.
TEST_F(GateScene, TheDraggedSonReachesThePhone) {
    arrive();
    ASSERT_NO_FATAL_FAILURE(openTheGate());
    ASSERT_TRUE(game.stepUntil([] { return exists(kindOf<objSonSuckedIn>); }, 80));
    Instance& dragged = *first(kindOf<objSonSuckedIn>);
    ASSERT_TRUE(game.stepUntil([&] { return dragged.sprite_index == sprSonDragged2; }, 20));
    ASSERT_TRUE(game.stepUntil([&] { return dragged.sprite_index == sprSonDragged3; }, 82));
    ASSERT_TRUE(game.stepUntil([&] { return !exists(kindOf<objSonSuckedIn>); }, 300));
}

/// Caught right at the phone's mouth, he is swallowed there rather than circling it.
TEST_F(GateScene, TheDraggedSonCaughtAtTheMouthIsSwallowed) {
    arrive();
    game.step(120); // The view settles on Lev.
    const Point mouth = view.corner() + Point{view.width - 104, view.height * 0.65};
    for (const Point offset : {Point{0, 0}, Point{-3, 4}, Point{5, -2}}) {
        SCOPED_TRACE(offset.x);
        Instance& dragged = spawn(kindOf<objSonSuckedIn>, mouth + offset);
        dragged.sprite_index = sprSonDragged3;
        EXPECT_TRUE(game.stepUntil([] { return !exists(kindOf<objSonSuckedIn>); }, 10));
        destroyAll<objSonSuckedIn>();
    }
}

} // namespace
} // namespace palmora
