#include "enemies/enemy.hpp"
#include "game/game_test.hpp"
#include "game/playthrough/fixture.hpp"
#include "game/playthrough/trip_arrivals.hpp"
#include "playtest/monkey.hpp"

// The son's trip from the stairs up out of his flat: the first floor of the club, the bear's cold store, and the
// stash room where the gate takes him. The zebras' hall is another floor's; the request for it is where these end.
// The rest of its playthroughs are the table of chapters' row "TripToTheGate".

namespace palmora {
namespace {

using playthrough::isTakenByTheGate;
using playthrough::Playthrough;
using playthrough::whereabouts;

constexpr int framesToTheGate = 20000;

const playthrough::Chapter& toTheGate() {
    return playthrough::chapterNamed("TripToTheGate");
}

struct TripToTheGate : testing::TestWithParam<unsigned> {
    Playthrough run{toTheGate(), GetParam()};
};

TEST_P(TripToTheGate, TheFloorTheBearAndTheGateArePlayedThrough) {
    ASSERT_NO_FATAL_FAILURE(run.begin(false));
    std::vector<Room> visited;
    EXPECT_TRUE(run.player.playUntil(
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

INSTANTIATE_TEST_SUITE_P(Seeds, TripToTheGate, testing::Values(261U, 262U, 263U), testing::PrintToStringParamName());

/// Once the floor is clear the stairs take him back down to the flat's landing, where he stays: he arrives in the
/// landing's own zone, which lets him be until he has stepped out of it.
TEST(TripToTheGateStairs, LeadBackDownToTheFlatsLanding) {
    Playthrough run(toTheGate(), 265);
    playtest::Stage& game = run.game;
    run.begin(false);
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
    Playthrough run(toTheGate(), 264);
    run.begin(false);
    for (int played = 0; played < turns; ++played) {
        playtest::monkey(run.game, turn, played);
        if (!inRoom(rmLSDFloor1) && !inRoom(rmBearBoss) && !inRoom(rmLSDGate))
            run.beginAgain(false);
    }
    EXPECT_TRUE(run.player.playUntil([] { return inRoom(rmLSDGate) && livingPlayer(); }, framesToTheGate))
        << whereabouts();
    for (int played = 0; played < turns; ++played)
        playtest::monkey(run.game, turn, turns + played);
    EXPECT_FALSE(run.game.logged("no such kind"));
}

} // namespace
} // namespace palmora
