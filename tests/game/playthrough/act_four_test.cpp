#include "game/playthrough/mishaps.hpp"

// The automatic player plays the fourth act through, as one story, from its card to the bikers' bar and the first of
// the rat's houses beyond it.

namespace palmora {
namespace {

struct ActFour : testing::TestWithParam<unsigned> {};

TEST_P(ActFour, PlaysFromItsCardThroughEveryChapterToTheRatsFirstHouse) {
    playthrough::Stage game({.seed = GetParam()});
    playthrough::Autoplayer player(game);
    // Each chapter's first room, and the places between, in the order the story reaches them. The lodge office is
    // left out: a repo man dragged off the laundry's top floor never sees it.
    playthrough::playStoryThrough(game, player, 13,
                                  {rmPart, rmSubway1, rmSubwayPlatform, rmOceanSide, rmDayJungle1, rmHotelPool,
                                   rmCobraApartment2, rmLodgeCobra, rmMethLabFloor1, rmCamp3Night, rmPowerPlant2,
                                   rmPowerPlantOutro, rmZazedStore, rmBikerBar, rmRatLevel1Floor1},
                                  400'000);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ActFour, testing::Values(5U, 26U), testing::PrintToStringParamName());

} // namespace
} // namespace palmora
