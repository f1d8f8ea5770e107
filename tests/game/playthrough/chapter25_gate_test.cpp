#include "frame/effector.hpp"
#include "frame/exits.hpp"
#include "game/game_test.hpp"
#include "game/playthrough/mishaps.hpp"
#include "player/player.hpp"
#include "playtest/autoplay/autoplayer.hpp"
#include "playtest/monkey.hpp"

// The son's trip from the stairs up out of his flat: the first floor of the club, the bear's cold store, and the
// stash room where the gate takes him. The zebras' hall is another floor's; the request for it is where these end.

namespace palmora {
namespace {

using playtest::Autoplayer;
using playtest::Stage;
using playthrough::whereabouts;

constexpr int framesToTheGate = 20000;

/// He comes up the stairs from the flat's landing, carried by its exit, on the trip.
void arriveOnTheFirstFloor(Stage& game) {
    constexpr Point onTheLanding{692, 456};
    constexpr Point upTheStairs{64, 584};
    game.arena();
    spawn(kindOf<objLSD>, {0, 0});
    auto& son = dynamic_cast<objPlayer&>(spawn(kindOf<objSon>, onTheLanding));
    carryPlayer(son, {0, -1}, upTheStairs);
    requestRoom(rmLSDFloor1);
    ASSERT_TRUE(game.until(rmLSDFloor1, 200));
    ASSERT_TRUE(game.stepUntil([] { return livingPlayer() && livingPlayer()->active; }, 100));
}

/// The gate has swallowed him and the game is on its way to the zebras.
bool isTakenByTheGate() {
    const objEffector* controller = effector();
    return inRoom(rmLSDGate) && isLeavingRoom() && controller && controller->nextroom == rmZebraBoss;
}

struct TripToTheGate : testing::TestWithParam<unsigned> {
    Stage game{{.seed = GetParam()}};
    Autoplayer player{game};

    void arrive() { ASSERT_NO_FATAL_FAILURE(arriveOnTheFirstFloor(game)); }
};

TEST_P(TripToTheGate, TheFloorTheBearAndTheGateArePlayedThrough) {
    arrive();
    std::vector<Room> visited;
    EXPECT_TRUE(player.playUntil(
        [&] {
            if (visited.empty() || visited.back() != currentRoom())
                visited.push_back(currentRoom());
            return isTakenByTheGate();
        },
        framesToTheGate))
        << whereabouts();
    EXPECT_EQ(visited, (std::vector<Room>{rmLSDFloor1, rmBearBoss, rmLSDGate}));
    EXPECT_FALSE(exists(kindOf<objMoney>));
}

TEST_P(TripToTheGate, CanBeFinishedAfterDyingRewindingAndPausingOnTheFloor) {
    arrive();
    game.step(30);
    playthrough::dieAndRestart(player);
    EXPECT_EQ(currentRoom(), rmLSDFloor1);
    playthrough::rewindFromThePause(game);
    EXPECT_EQ(currentRoom(), rmLSDFloor1);
    const int pauses = playthrough::pauseEveryFewFrames(game, player, isTakenByTheGate, 211, 12);
    EXPECT_TRUE(player.playUntil(isTakenByTheGate, framesToTheGate))
        << whereabouts() << " after " << player.deaths << " deaths";
    EXPECT_GT(pauses, 2);
}

INSTANTIATE_TEST_SUITE_P(Seeds, TripToTheGate, testing::Values(261U, 262U, 263U));

/// Once the floor is clear the stairs take him back down to the flat's landing, where he stays: he arrives in the
/// landing's own zone, which lets him be until he has stepped out of it.
TEST(TripToTheGateStairs, LeadBackDownToTheFlatsLanding) {
    Stage game({.seed = 265});
    arriveOnTheFirstFloor(game);
    destroyAll<objEnemy>();
    destroyAll(kindOf<objMafiaEatLSD>);
    game.step(5);
    game.hold(Key::W);
    game.step(20);
    game.release(Key::W);
    game.hold(Key::S);
    ASSERT_TRUE(game.until(rmLSDIntro, 200)) << whereabouts();
    game.release(Key::S);
    game.step(60);
    EXPECT_EQ(currentRoom(), rmLSDIntro);
    ASSERT_NE(livingPlayer(), nullptr);
    EXPECT_LT(distance(livingPlayer()->position(), {692, 464}), 40) << whereabouts();
}

/// Random input on the first floor, and then in the stash room once the automatic player has brought him there.
TEST(TripToTheGateMonkey, SurvivesAMonkeyOnTheFloorAndAtTheGate) {
    constexpr int turn = 500;
    constexpr int turns = 6;
    constexpr int anyFinishedChapter = 1;
    Stage game({.seed = 264});
    Autoplayer player{game};
    arriveOnTheFirstFloor(game);
    for (int played = 0; played < turns; ++played) {
        playtest::monkey(game, turn, played);
        if (!inRoom(rmLSDFloor1) && !inRoom(rmBearBoss) && !inRoom(rmLSDGate)) {
            game.chapter(anyFinishedChapter, false); // Out of the menus, wherever the keys took him.
            arriveOnTheFirstFloor(game);
        }
    }
    EXPECT_TRUE(player.playUntil([] { return inRoom(rmLSDGate) && livingPlayer(); }, framesToTheGate)) << whereabouts();
    for (int played = 0; played < turns; ++played)
        playtest::monkey(game, turn, turns + played);
    EXPECT_FALSE(game.logged("no such kind"));
}

} // namespace
} // namespace palmora
