#include "frame/way_on.hpp"

#include "frame/camera.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"

namespace palmora {
namespace {

/// A floor whose way on can lie out of view once it is clear, and what leads on from it: a kind, and where a floor
/// has more than one of that kind, the room it leads to.
struct WayOn {
    Room room;
    KindId leadsOn;
    Room to = {};
};

// clang-format off
constexpr WayOn waysOn[] = {
    {rmSubwayUpstairs2,          kindOf<objSubwayExit>},  // The stairs up to the street, in the far corner.
    {rmFansLevel5Floor1,         kindOf<objElevator>},    // The lift up the tower.
    {rmFansLevel5Floor5,         kindOf<objElevator>},    // The service lift, far from the back stairs he came up.
    {rmFansLevel5Outro,          kindOf<objElevator>},    // The lifts down from the roof.
    {rmCopApartment3Floor1,      kindOf<objElevator>},    // The lift up to Sarrow's floor, past the lobby.
    {rmCopApartment3Floor2Part2, kindOf<objElevator>},    // The lift down to the street.
    {rmCopApartment3Floor2Part3, kindOf<objElevator>},
    {rmCobraApartment1,          kindOf<objElevator>},    // The lift down to the street.
    {rmCobraApartment2,          kindOf<objElevator>},
    {rmCrimeScene3Floor1,        kindOf<objElevator>},    // The lift up to the flat.
    {rmNightmareFloor1,          kindOf<objElevator>},
    {rmNewsPaperFloor1,          kindOf<objElevator>},    // The lifts up the building, and down again to the car.
    {rmNewsPaperFloor2,          kindOf<objElevator>},
    {rmNewsPaperFloor3,          kindOf<objElevator>},
    {rmMallFloor1,               kindOf<objElevator>},    // The lift up to the top floor, and back down to the car.
    {rmMallFloor2,               kindOf<objElevator>},
    {rmRatLevel2Floor1,          kindOf<objElevator>},    // The lift down, and back up to the van.
    {rmRatLevel2Floor2,          kindOf<objElevator>},
    {rmSonHideout1,              kindOf<objElevator>},    // The lifts down to the son's cellars.
    {rmSonHideout2,              kindOf<objElevator>},
    {rmSonHideout3,              kindOf<objElevator>},
    {rmSonHideoutPart2,          kindOf<objElevator>},
    {rmPowerPlantBuilding1,      kindOf<objElevator>},    // The lift on through the plant.
    {rmPowerPlantBuilding3,      kindOf<objElevator>},    // The service lift down to the caves, once he carries his man.
    {rmPowerPlantCave1,          kindOf<objNextroom>},    // The tunnel on.
    {rmPowerPlantCave2,          kindOf<objCaveOpening>}, // The daylight at the end of the cave.
    {rmSewersFloor1,             kindOf<objSewerLadder>}, // The ladder back up, once the level is clear.
    {rmBankBackRoom,             kindOf<objNextroom>, rmBankVault}, // Through to the vault, not back to the hall.
    {rmLSDFloor1,                kindOf<objNextroom>, rmBearBoss}, // The door on at the top, not the stairs back down.
    {rmMethLabFloor1,            kindOf<objCar>},         // Cobra's car down the street, below the stairs he comes down.
    {rmSewersEntrance,           kindOf<objCar>},         // The van in the yard, below the manhole he comes up by.
    // The screens of the open areas, each toward the next screen along the story's way, not back.
    {rmJungle1,                  kindOf<objStartPoint>, rmJunglePlace1},
    {rmJunglePlace1,             kindOf<objStartPoint>, rmJungle2},
    {rmJungle2,                  kindOf<objStartPoint>, rmJunglePlace2},
    {rmJunglePlace2,             kindOf<objStartPoint>, rmJungle3},
    {rmJungle3,                  kindOf<objStartPoint>, rmJungle4},
    {rmJungle4,                  kindOf<objStartPoint>, rmJunglePlace3},
    {rmJunglePlace3,             kindOf<objStartPoint>, rmScore},
    {rmCamp1,                    kindOf<objStartPoint>, rmJungleScene},
    {rmOceanSide,                kindOf<objStartPoint>, rmJungleDayScene},
    {rmDayJungle1,               kindOf<objStartPoint>, rmDayJungle2},
    {rmDayJungle2,               kindOf<objStartPoint>, rmDayJungle3},
    {rmDayJungle3,               kindOf<objStartPoint>, rmHotelPool},
    {rmCamp3Day,                 kindOf<objStartPoint>, rmJungleEveningScene},
    {rmPowerPlant1,              kindOf<objStartPoint>, rmPowerPlant2},
    {rmPowerPlant2,              kindOf<objStartPoint>, rmPowerPlantBuilding1},
};
// clang-format on

/// A floor whose way on is a lift, stairs or a scene, where an arrow at the way back would lead a newcomer astray.
struct UnsignedWayBack {
    Room room;
};

constexpr UnsignedWayBack unsignedWaysBack[] = {
    {rmSonMansionFloor4}, // The meeting at the head of the floor.
};

/// A floor with one way off, and no lift besides: whichever way it leads, it is the way he has to go, unless the
/// level's objective is met and the vehicle that takes him away stands on this floor. A custom level's floors show
/// what their author laid and no more.
bool isTheOnlyWayOff(const Instance& way) {
    if (global.editor || !way.is<objNextroom>() || exists<objElevator, objEditorElevator, objBigElevator>())
        return false;
    if (global.done && exists<objCar>())
        return false;
    int beckoning = 0;
    for (const objNextroom& exit : all<objNextroom>())
        beckoning += exit.init && exit.active;
    return beckoning == 1;
}

bool leadsWhereTheRowSays(const Instance& way, Room leadsTo, const WayOn& row) {
    if (const auto* exit = dynamic_cast<const Exit*>(&way); exit && !leadsTo)
        leadsTo = exit->nextroom;
    return !row.to || leadsTo == row.to;
}

/// A floor's rows name its way on; a row for the vehicle that waits there once the level is done leaves the floor's
/// only way off to lead on until then.
bool isWayOnFromHere(const Instance& way, Room leadsTo) {
    bool rowsForTheFloor = false;
    for (const WayOn& row : waysOn) {
        if (row.room != currentRoom())
            continue;
        if (isKindOf(way.kind(), row.leadsOn) && leadsWhereTheRowSays(way, leadsTo, row))
            return true;
        rowsForTheFloor |= !isKindOf(row.leadsOn, kindOf<objCar>);
    }
    return !rowsForTheFloor && isTheOnlyWayOff(way);
}

} // namespace

void signWayOn(const Instance& way, Point arrowAt, double phase, Room leadsTo) {
    if (liesInView(arrowAt) || !isPlayerFreeToWalk() || !isWayOnFromHere(way, leadsTo))
        return;
    drawMarkerInSight(Way::Up, arrowAt, phase, 0);
}

bool isWayBackUnsigned() {
    const UnsignedWayBack* row = findRow(unsignedWaysBack, &UnsignedWayBack::room, currentRoom());
    return row != nullptr;
}

} // namespace palmora
