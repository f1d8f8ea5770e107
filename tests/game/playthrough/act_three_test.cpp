#include "frame/effector.hpp"
#include "game/game_test.hpp"
#include "game/playthrough/mishaps.hpp"
#include "playtest/autoplay/autoplayer.hpp"

// The automatic player plays the third act through, as one story, from the act card to the next one.

namespace palmora {
namespace {

using playtest::Autoplayer;
using playtest::Stage;

constexpr int framesForTheAct = 400'000;

using playthrough::expectNothingMissing;
using playthrough::whereabouts;

struct ActThree : testing::TestWithParam<unsigned> {};

TEST_P(ActThree, PlaysFromItsCardThroughEveryChapterToTheCardOfTheFourth) {
    Stage game({.seed = GetParam()});
    Autoplayer player(game);
    game.chapter(9, true);
    // Each chapter's first room, and the places between, in the order the story reaches them.
    for (const Room room :
         {rmTikiBar, rmCamp1, rmJungle1, rmJunglePlace3, rmEndCamp1, rmFansHeadQuarters3, rmSewersEntrance,
          rmSwanApartment, rmBoatDock, rmFansHeadQuarters5, rmFansLevel5Floor1, rmFansLevel5Roof, rmFansLevel5Outro2})
        ASSERT_TRUE(player.playUntil(room, framesForTheAct)) << nameOf(room) << ", " << whereabouts();
    ASSERT_TRUE(player.playUntil([] { return inRoom(rmPart) && global.parttitle == "FALLING"; }, framesForTheAct))
        << whereabouts();
    EXPECT_LE(stepCount(), framesForTheAct);
    // The war is fought in its own year; nothing after it in the act reads as the island war's.
    expectNothingMissing(game);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ActThree, testing::Values(5U, 26U));

} // namespace
} // namespace palmora
