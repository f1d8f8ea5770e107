#include "game/playthrough/mishaps.hpp"

// The automatic player plays the first half of the fifth act through, as one story: from the bikers' bar through the
// rat's houses, the son's hideouts, the club and the bank, to the detective's last night and the mansion's card.

namespace palmora {
namespace {

struct ActFive : testing::TestWithParam<unsigned> {};

TEST_P(ActFive, PlaysFromTheBikersBarThroughEveryChapterToTheMansion) {
    playthrough::Stage game({.seed = GetParam()});
    playthrough::Autoplayer player(game);
    playthrough::playStoryThrough(game, player, 17,
                                  {rmBikerBar, rmRatLevel1Floor1, rmRatLevel2Floor1, rmRatLevel3Floor1, rmSonHideout2,
                                   rmStripClubEntrance, rmSonHideoutPart2, rmSonHideout3, rmBankEntrance,
                                   rmCrimeScene3Floor1, rmCopApartment3Floor1, rmNightmareFloor1,
                                   rmNightmarePoliceOffice, rmCopApartment3Floor2Part3, rmSonMansionFloor1},
                                  400'000);
    EXPECT_EQ(global.title, "TAKE OVER");
}

INSTANTIATE_TEST_SUITE_P(Seeds, ActFive, testing::Values(5U, 26U), testing::PrintToStringParamName());

} // namespace
} // namespace palmora
