#include "frame/way_on.hpp"

#include "frame/camera.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"

namespace palmora {
namespace {

/// A floor whose way on can lie out of view once it is clear, and what leads on from it.
struct WayOn {
    Room room;
    KindId leadsOn;
};

// clang-format off
constexpr WayOn waysOn[] = {
    {rmSubwayUpstairs2,     kindOf<objSubwayExit>},  // The stairs up to the street, in the far corner.
    {rmFansLevel5Floor5,    kindOf<objElevator>},    // The service lift, far from the back stairs he came up.
    {rmCopApartment3Floor1, kindOf<objElevator>},    // The lift up to Sarrow's floor, past the lobby.
    {rmPowerPlantBuilding3, kindOf<objElevator>},    // The service lift down to the caves, once he carries his man.
    {rmPowerPlantCave1,     kindOf<objNextroom>},    // The tunnel on.
    {rmPowerPlantCave2,     kindOf<objCaveOpening>}, // The daylight at the end of the cave.
};
// clang-format on

/// Floors whose way on is a lift, stairs or a scene, where an arrow at the way back would lead a newcomer astray.
constexpr Room unsignedWaysBack[] = {
    rmSonMansionFloor4, // The meeting at the head of the floor.
    rmSubwayUpstairs2,  // The stairs up to the street.
    rmPowerPlantCave2,  // The daylight at the top of the cave.
};

bool isPlayerFreeToWalk() {
    const objPlayer* player = livingPlayer();
    return player && player->active && !isTalking();
}

} // namespace

void signWayOn(const Instance& way, Point arrowAt, double phase) {
    const WayOn* row = findRow(waysOn, &WayOn::room, currentRoom());
    if (!row || !isKindOf(way.kind(), row->leadsOn) || liesInView(arrowAt) || !isPlayerFreeToWalk())
        return;
    drawMarkerInSight(Way::Up, arrowAt, phase, 0);
}

bool isWayBackUnsigned() {
    return contains(unsignedWaysBack, currentRoom());
}

} // namespace palmora
