#include "frame/checkpoint.hpp"
#include "frame/effector.hpp"
#include "game/game_test.hpp"
#include "game/playthrough/mishaps.hpp"
#include "game/story/tigers_den.hpp"
#include "player/player.hpp"
#include "playtest/autoplay/autoplayer.hpp"
#include "playtest/monkey.hpp"

// The tiger's den of the son's trip, played by the automatic player from his arrival to the way on into the dark.
// The floor beyond is another's; until it is laid out, the walk out of the den is where these end.

namespace palmora {
namespace {

using playtest::Autoplayer;
using playtest::Stage;
using playthrough::whereabouts;

constexpr int framesForTheDen = 3000;

/// He has stepped into the zone at the dark end of the run, and is being carried on walking west.
bool isOnHisWayToTheNextFloor() {
    const objPlayer* son = livingPlayer();
    if (!inRoom(rmTigersDen) || !isLeavingRoom() || !son)
        return false;
    for (const objNextroom& zone : all<objNextroom>())
        if (zone.overlaps(*son))
            return zone.destination() == rmLSDFloor4 && son->addx == -1 && son->movex == 608 && son->movey == 384;
    return false;
}

struct TigersDen : testing::TestWithParam<unsigned> {
    Stage game{{.seed = GetParam()}};
    Autoplayer player{game};

    void arrive() { ASSERT_NO_FATAL_FAILURE(arriveInTheTigersDen(game)); }
};

TEST_P(TigersDen, TheTigerIsThrownBackAndTheSonGoesOnIntoTheDark) {
    arrive();
    EXPECT_TRUE(player.playUntil(isOnHisWayToTheNextFloor, framesForTheDen)) << whereabouts();
    EXPECT_EQ(player.deaths, 0);
    EXPECT_FALSE(exists(kindOf<objTigerAttack>));
}

TEST_P(TigersDen, CanBeFinishedAfterBeingTornApart) {
    arrive();
    // He walks in, and then stands and lets it come.
    game.hold(Key::A);
    ASSERT_TRUE(game.stepUntil([] { return !livingPlayer()->active; }, 600)) << whereabouts();
    game.release(Key::A);
    ASSERT_TRUE(game.stepUntil([] { return livingPlayer() == nullptr; }, framesForTheDen)) << whereabouts();
    EXPECT_TRUE(exists(kindOf<objTigerAttack>));
    ASSERT_TRUE(player.playUntil([] { return livingPlayer() != nullptr; }, 600)) << whereabouts();
    EXPECT_EQ(currentRoom(), rmTigersDen);
    EXPECT_TRUE(exists(kindOf<objTigerHead>));
    EXPECT_TRUE(player.playUntil(isOnHisWayToTheNextFloor, framesForTheDen)) << whereabouts();
}

TEST_P(TigersDen, CanBeFinishedAfterDyingRewindingAndPausing) {
    arrive();
    game.step(30);
    playthrough::dieAndRestart(player);
    playthrough::rewindFromThePause(game);
    const int pauses = playthrough::pauseEveryFewFrames(game, player, isOnHisWayToTheNextFloor, 37, 40);
    EXPECT_TRUE(isOnHisWayToTheNextFloor()) << whereabouts();
    EXPECT_GT(pauses, 4) << "some of them while the head and the tiger are out";
}

TEST_P(TigersDen, CanBeFinishedAfterRewindingWhileTheHeadAndTheTigerAreOut) {
    arrive();
    custom_game_save(levelSlot); // As if the level had begun here.
    ASSERT_TRUE(canRewind());
    for (const KindId out : {kindOf<objTigerHead>, kindOf<objTigerAttack>}) {
        const auto isOut = [&] {
            const Instance* thing = first(out);
            return thing && thing->image_alpha > 0;
        };
        ASSERT_TRUE(player.playUntil(isOut, framesForTheDen)) << nameOf(out) << whereabouts();
        playthrough::rewindFromThePause(game);
        EXPECT_TRUE(game.stepUntil([] { return livingPlayer() && livingPlayer()->active; }, 200));
        const Instance* head = first(kindOf<objTigerHead>);
        ASSERT_TRUE(head) << "back to his arrival, with the head waiting again";
        EXPECT_EQ(head->image_alpha, 0);
        EXPECT_FALSE(exists(kindOf<objTigerAttack>));
    }
    EXPECT_TRUE(player.playUntil(isOnHisWayToTheNextFloor, framesForTheDen)) << whereabouts();
}

INSTANTIATE_TEST_SUITE_P(Seeds, TigersDen, testing::Values(261U, 262U, 263U));

/// Random input in the den, started again whenever it has found its way out.
TEST(TigersDenMonkey, SurvivesAMonkey) {
    constexpr int framesOfMonkey = 3000;
    constexpr int turn = 500;
    constexpr int anyFinishedChapter = 1;
    Stage game({.seed = 264});
    arriveInTheTigersDen(game);
    for (int played = 0; played < framesOfMonkey; played += turn) {
        playtest::monkey(game, turn, played / turn);
        if (!inRoom(rmTigersDen)) {
            game.chapter(anyFinishedChapter, false); // Out of the menus, wherever the keys took him.
            arriveInTheTigersDen(game);
        }
    }
    EXPECT_FALSE(game.logged("no such kind"));
}

} // namespace
} // namespace palmora
