#include "game/playthrough/mishaps.hpp"

// The automatic player plays the second act through, as one story, from the act card to the next one.

namespace palmora {
namespace {

struct ActTwo : testing::TestWithParam<unsigned> {};

TEST_P(ActTwo, PlaysFromItsCardThroughEveryChapterToTheCardOfTheThird) {
    // Each chapter's first room, in the order the story reaches them.
    playthrough::playActThrough(GetParam(), 5,
                                {rmCourt, rmCasinoFloor1, rmHipsterBar, rmFansHeadQuarters2, rmFansLevel3Floor1,
                                 rmHighwayNight, rmSonHideout1, rmHenchmanLevel1Floor1, rmHighway, rmFansLevel2Floor1},
                                "CLIMAX", 400'000);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ActTwo, testing::Values(5U, 26U), testing::PrintToStringParamName());

} // namespace
} // namespace palmora
