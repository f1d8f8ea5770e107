#include "frame/effector.hpp"
#include "game/game_test.hpp"
#include "game/playthrough/mishaps.hpp"
#include "playtest/autoplay/autoplayer.hpp"

// The automatic player plays the second act through, as one story, from the act card to the next one.

namespace palmora {
namespace {

using playtest::Autoplayer;
using playtest::Stage;

constexpr int framesForTheAct = 400'000;

using playthrough::expectNothingMissing;
using playthrough::whereabouts;

struct ActTwo : testing::TestWithParam<unsigned> {};

TEST_P(ActTwo, PlaysFromItsCardThroughEveryChapterToTheCardOfTheThird) {
    Stage game({.seed = GetParam()});
    Autoplayer player(game);
    game.chapter(5, true);
    // Each chapter's first room, in the order the story reaches them.
    for (const Room room : {rmCourt, rmCasinoFloor1, rmHipsterBar, rmFansHeadQuarters2, rmFansLevel3Floor1,
                            rmHighwayNight, rmSonHideout1, rmHenchmanLevel1Floor1, rmHighway, rmFansLevel2Floor1})
        ASSERT_TRUE(player.playUntil(room, framesForTheAct)) << nameOf(room) << ", " << whereabouts();
    ASSERT_TRUE(player.playUntil([] { return inRoom(rmPart) && global.parttitle == "CLIMAX"; }, framesForTheAct))
        << whereabouts();
    EXPECT_LE(stepCount(), framesForTheAct);
    expectNothingMissing(game);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ActTwo, testing::Values(5U, 26U));

} // namespace
} // namespace palmora
