#include "enemies/enemy.hpp"
#include "game/game_test.hpp"
#include "game/playthrough/fixture.hpp"
#include "playtest/autoplay/autoplayer.hpp"
#include "playtest/monkey.hpp"
#include "runtime/system.hpp"

// The raid on the freighter, played by the automatic player from the chapter select: up the pier, across both
// decks, down through the hold to the strongroom aft, and back to the car, which leaves for the mascots' den. The rest
// of its playthroughs are the table of chapters' row "DeadAhead".

namespace palmora {
namespace {

using playtest::Autoplayer;
using playtest::Stage;

constexpr int deadAhead = 11;
constexpr int framesForTheChapter = 60'000;

/// The quay and every deck of the boat have somebody on watch.
constexpr Room floorsOfTheBoat[] = {rmBoatDock, rmBoatDeck1, rmBoatDeck2, rmBoatBelow1, rmBoatBelow2, rmBoatBelow3};

using playthrough::whereabouts;

TEST(DeadAhead, StartedAgainFromTheAfterDeckItBeginsOnTheQuay) {
    playthrough::Playthrough run(playthrough::chapterNamed("DeadAhead"), 111);
    Stage& game = run.game;
    Autoplayer& player = run.player;
    ASSERT_NO_FATAL_FAILURE(run.start(false));
    ASSERT_TRUE(player.playUntil(rmBoatDeck1, framesForTheChapter)) << whereabouts();
    ASSERT_TRUE(player.playUntil([] { return playerPosition().y < 400; }, framesForTheChapter)) << whereabouts();
    game.chapter(deadAhead, false);
    ASSERT_TRUE(player.playUntil(rmBoatDeck1, framesForTheChapter)) << whereabouts();
    // He comes aboard up the gangway again, not where he stood when the chapter was given up.
    EXPECT_GT(playerPosition().y, 500) << whereabouts();
}

struct EachSeed : testing::TestWithParam<unsigned> {};

TEST_P(EachSeed, ReachesTheScoreScreen) {
    Stage game({.seed = GetParam()});
    Autoplayer player(game);
    game.chapter(deadAhead, true);
    EXPECT_TRUE(player.playUntil(rmScore, framesForTheChapter)) << whereabouts();
    EXPECT_EQ(global.level, rmFansHeadQuarters5);
}

INSTANTIATE_TEST_SUITE_P(DeadAhead, EachSeed, testing::Values(3U, 1104U, 90210U), testing::PrintToStringParamName());

/// Both decks run on past their ways out, into the picture of the other. Something must stop a figure there, or one
/// who walks on while the floor is not yet clear, or follows the player, leaves the map. (Below, the ways out cover
/// the ends of the passages, so only those who follow the player get that far.) Each row: the deck, a place beyond
/// its way out, the key that walks on, and how far he may get.
struct OpenEnd {
    Room room;
    Point from;
    Key on;
    double farthest;
};

TEST(DeadAheadEnds, NobodyWalksOffTheBoatPastAWayOut) {
    constexpr int framesOfWalking = 90;
    const OpenEnd ends[] = {
        {rmBoatDeck1, {818, 300}, Key::D, 826},
        {rmBoatDeck2, {-10, 300}, Key::A, -17},
    };
    for (const OpenEnd& end : ends) {
        Stage game({.seed = 11});
        Autoplayer player(game);
        game.chapter(deadAhead, false);
        ASSERT_TRUE(player.playUntil(end.room, framesForTheChapter)) << whereabouts();
        ASSERT_TRUE(player.playUntil([] { return livingPlayer() && livingPlayer()->active; }, 600));
        SCOPED_TRACE(nameOf(end.room));
        destroyAll<objEnemy>(); // Nobody to shoot him while he tries.
        livingPlayer()->moveTo(end.from);
        game.hold(end.on);
        game.step(framesOfWalking);
        game.release(end.on);
        ASSERT_EQ(currentRoom(), end.room);
        const double reached = playerPosition().x;
        EXPECT_TRUE(end.on == Key::D ? reached <= end.farthest : reached >= end.farthest) << reached;
    }
}

/// Random input in one room of the boat, in turns; between turns the automatic player carries it back into the room,
/// from the chapter select again when the keys have found their way out to the title. Then he must still get on: to
/// the next deck, or from the strongroom back to the car and the score screen.
struct RandomKeysAboard : testing::TestWithParam<int> {
    const Room room = floorsOfTheBoat[GetParam()];
    const Room wayOn = GetParam() + 1 < std::ssize(floorsOfTheBoat) ? floorsOfTheBoat[GetParam() + 1] : rmScore;
    Stage game{{.seed = 1100U + static_cast<unsigned>(GetParam())}};
    Autoplayer player{game};

    void reachTheRoom() {
        if (!inRoom(room) && !player.playUntil(room, 2000)) {
            restartGame(); // As the pause menu's way out to the title does, so that no other story's state is left.
            game.step();
            game.chapter(deadAhead, true);
            ASSERT_TRUE(player.playUntil(room, framesForTheChapter)) << whereabouts();
        }
    }
};

TEST_P(RandomKeysAboard, LeaveARoomThatCanStillBeCrossed) {
    constexpr int framesOfMonkey = 20'000;
    constexpr int turn = 500;
    SCOPED_TRACE(nameOf(room));
    game.chapter(deadAhead, true);
    ASSERT_TRUE(player.playUntil(room, framesForTheChapter)) << whereabouts();
    for (int played = 0; played < framesOfMonkey; played += turn) {
        playtest::monkey(game, turn, played / turn);
        ASSERT_NO_FATAL_FAILURE(reachTheRoom());
    }
    EXPECT_TRUE(player.playUntil(wayOn, framesForTheChapter)) << whereabouts();
    playthrough::expectNothingMissing(game);
}

// Numbered in the boat's order, from the quay to the strongroom: the room names are known only once a game runs.
INSTANTIATE_TEST_SUITE_P(EachRoomOfTheBoat, RandomKeysAboard,
                         testing::Range(0, static_cast<int>(std::size(floorsOfTheBoat))),
                         testing::PrintToStringParamName());

} // namespace
} // namespace palmora
