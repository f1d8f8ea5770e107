#include "game/game_test.hpp"
#include "game/playthrough/mishaps.hpp"
#include "playtest/autoplay/autoplayer.hpp"
#include "story/henchman_death.hpp"

// The execution, played by the automatic player from the chapter select to the card of the third act; the rest of
// its playthroughs are the table of chapters' row "Execution".

namespace palmora {
namespace {

using playtest::Autoplayer;
using playtest::Stage;

constexpr int execution = 8;
constexpr int framesForTheChapter = 60'000;

using playthrough::whereabouts;

struct EachMaskAndSeed : testing::TestWithParam<int> {};

/// Each of the four masks walks up to the couch in a way of his own.
TEST_P(EachMaskAndSeed, EndsOnTheCardOfTheThirdAct) {
    const KindId masks[] = {kindOf<objPlayerZebra>, kindOf<objPlayerTiger>, kindOf<objPlayerSwanChainsaw>,
                            kindOf<objPlayerBear>};
    Stage game({.seed = 80U + GetParam()});
    Autoplayer player(game);
    player.mask = GetParam();
    game.chapter(execution, true);
    ASSERT_TRUE(player.playUntil([] { return inRoom(rmFansLevel2Floor1) && livingPlayer(); }, framesForTheChapter));
    EXPECT_EQ(livingPlayer()->kind(), masks[GetParam()]);
    ASSERT_TRUE(player.playUntil([] { return exists<objHenchmanDie>(); }, framesForTheChapter)) << whereabouts();
    ASSERT_TRUE(player.playUntil(rmScore, framesForTheChapter)) << whereabouts();
    EXPECT_TRUE(player.playUntil(rmPart, framesForTheChapter)) << whereabouts();
    EXPECT_EQ(global.parttitle, "CLIMAX");
}

INSTANTIATE_TEST_SUITE_P(Execution, EachMaskAndSeed, testing::Range(0, 4), testing::PrintToStringParamName());

} // namespace
} // namespace palmora
