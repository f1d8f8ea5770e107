/*
 * Walks hand-written runs of rooms and checks that the room order still joins them. Within a run,
 * each neighbouring pair is tested in both directions, so stepping forward from the first room
 * must reach the second and stepping back must return. Rooms in different runs are not compared,
 * so whole runs may move about as long as the inside of each stays together.
 */
#include "game/game_test.hpp"

namespace palmora {
namespace {

using RoomOrder = GameTest;

// Exits, lifts, open-area links and scenes step to the next or the previous room, so these runs must stay unbroken.
constexpr std::initializer_list<Room> runs[] = {
    {rmIntro, rmTutorialFloor1, rmTutorialFloor2, rmTutorialFloor2MovieSet},
    {rmFansLevel1Floor1, rmFansLevel1Floor2},
    {rmFansLevel2Floor1, rmFansLevel2Floor2},
    {rmPoliceStationFloor2Part2, rmPoliceStationFloor2MovieSet},
    {rmBoatDock, rmBoatDeck1, rmBoatDeck2, rmBoatBelow1, rmBoatBelow2, rmBoatBelow3},
    {rmMethLabFloor1, rmMethLabFloor2, rmMethLabFloor3},
    {rmHotelPool, rmHotelLobby, rmHotelUpstairs},
    {rmPowerPlant1, rmPowerPlant2, rmPowerPlantBuilding1, rmPowerPlantBuilding2, rmPowerPlantBuilding3,
     rmPowerPlantCave1, rmPowerPlantCave2, rmPowerPlantOutro},
    {rmRatLevel2Floor1, rmRatLevel2Floor2},
    {rmSewersEntrance, rmSewersFloor1},
    {rmSonHideout1, rmSonHideoutDownstairs1},
    {rmSonHideout2, rmSonHideoutDownstairs2},
    {rmSonHideout3, rmSonHideoutDownstairs3},
    {rmSonHideoutPart2, rmSonHideoutDownstairsPart2},
    {rmCrimeScene3Floor1, rmCrimeScene3Floor2},
    {rmCopApartment3Floor1, rmCopApartment3Floor2},
    {rmCopApartment3Floor2Part2, rmCopApartment3Floor1Part2},
    {rmCopApartment3Floor2Part3, rmCopApartment3Floor1Part3},
    {rmNightmareFloor1, rmNightmareFloor2, rmNightmareFloor2MovieSet, rmNightmarePoliceOffice, rmNightmareFloor4,
     rmNightmareFloor5, rmNightmareFloor6},
    {rmFansLevel5Floor2, rmFansLevel5Floor3, rmFansLevel5Floor4, rmFansLevel5Floor5},
    {rmSonMansionFloor1, rmSonMansionFloor2, rmSonMansionFloor3, rmSonMansionFloor4},
    {rmLSDIntro, rmLSDFloor1, rmBearBoss, rmLSDGate, rmZebraBoss, rmZebraBossAftermath, rmLSDFloor3, rmTigersDen,
     rmLSDFloor4, rmSwanBoss, rmLSDRoof},
};

TEST_F(RoomOrder, KeepsTheRunsThatExitsAndScenesStepThrough) {
    EXPECT_EQ(roomNumbered(0), Room186) << "the game starts in the boot room";
    for (const std::initializer_list<Room>& run : runs) {
        // The loop stops one short of the end, because the last room has no partner within its
        // run: three hotel rooms give two pairs, pool to lobby and lobby to upstairs. A run needs
        // at least one room, since an empty one would carry the pointer past its end.
        for (const Room* room = run.begin(); room + 1 != run.end(); ++room) {
            EXPECT_EQ(roomAfter(room[0]), room[1]);
            EXPECT_EQ(roomBefore(room[1]), room[0]);
        }
    }
}

} // namespace
} // namespace palmora
