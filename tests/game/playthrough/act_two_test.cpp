#include "frame/effector.hpp"
#include "game/game_test.hpp"
#include "playtest/autoplay/autoplayer.hpp"

// The automatic player plays the second act through, as one story, from the act card to the next one.

namespace palmora {
namespace {

using playtest::Autoplayer;
using playtest::Stage;

constexpr int framesForTheAct = 400'000;

std::string whereabouts() {
    return "in " + std::string(nameOf(currentRoom())) + " at " + toJson(playerPosition()).dump();
}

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
    for (const char* complaint : {"no such kind", "no layout", "asked for no room"})
        EXPECT_FALSE(game.logged(complaint)) << complaint;
}

INSTANTIATE_TEST_SUITE_P(Seeds, ActTwo, testing::Values(5U, 26U));

} // namespace
} // namespace palmora
