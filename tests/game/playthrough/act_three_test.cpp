#include "game/playthrough/mishaps.hpp"

// The automatic player plays the third act through, as one story, from the act card to the next one.

namespace palmora {
namespace {

struct ActThree : testing::TestWithParam<unsigned> {};

TEST_P(ActThree, PlaysFromItsCardThroughEveryChapterToTheCardOfTheFourth) {
    // Each chapter's first room, and the places between, in the order the story reaches them.
    playthrough::playActThrough(GetParam(), 9,
                                {rmTikiBar, rmCamp1, rmJungle1, rmJunglePlace3, rmEndCamp1, rmFansHeadQuarters3,
                                 rmSewersEntrance, rmSwanApartment, rmBoatDock, rmFansHeadQuarters5, rmFansLevel5Floor1,
                                 rmFansLevel5Roof, rmFansLevel5Outro2},
                                "FALLING", 400'000);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ActThree, testing::Values(5U, 26U), testing::PrintToStringParamName());

} // namespace
} // namespace palmora
