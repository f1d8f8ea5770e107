/*
 * Keeps a table of the rooms that lie past the edges of each screen and copies the row of the room
 * being entered into the globals. Links are written one way at a time: rmCamp3Night leads up to
 * rmCamp3Day, whose row has no way back down.
 */
#include "rooms/screen_links.hpp"

#include "frame/globals.hpp"

namespace palmora {
namespace {

struct ScreenLinks {
    Room screen;
    // An edge that a row does not name holds a default Room.
    Room left = {}, right = {}, up = {}, down = {};
};

// A row with no edges, such as rmTikiBar, still matters: it resets all four links, while a room
// without a row would keep the old ones.
constexpr ScreenLinks screens[] = {
    {.screen = rmTikiBar},
    {.screen = rmCamp1, .right = rmJungleScene},
    {.screen = rmJungle1, .right = rmJunglePlace1},
    {.screen = rmJunglePlace1, .left = rmJungle1, .up = rmJungle2},
    {.screen = rmJungle2, .right = rmJunglePlace2, .down = rmJunglePlace1},
    {.screen = rmJunglePlace2, .left = rmJungle2, .up = rmJungle3},
    {.screen = rmJungle3, .left = rmJungle4, .down = rmJunglePlace2},
    {.screen = rmJungle4, .right = rmJungle3, .down = rmJunglePlace3},
    {.screen = rmJunglePlace3, .up = rmScore},
    {.screen = rmEndCamp1},
    {.screen = rmOceanSide, .right = rmJungleDayScene},
    {.screen = rmDayJungle1, .down = rmDayJungle2},
    {.screen = rmDayJungle2, .right = rmDayJungle3, .up = rmDayJungle1},
    {.screen = rmDayJungle3, .left = rmDayJungle2, .up = rmHotelPool},
    {.screen = rmHotelOutside, .right = rmJunglePlace1},
    {.screen = rmCamp3Night, .up = rmCamp3Day},
    {.screen = rmCamp3Day, .up = rmJungleEveningScene},
    {.screen = rmPowerPlant1, .up = rmPowerPlant2},
    {.screen = rmPowerPlant2, .up = rmPowerPlantBuilding1, .down = rmPowerPlant1},
    {.screen = rmPowerPlantBuilding1, .down = rmPowerPlant2},
    {.screen = rmPowerPlantBuilding2, .down = rmPowerPlantBuilding1},
    {.screen = rmPowerPlantBuilding3},
    {.screen = rmPowerPlantCave1, .up = rmPowerPlantCave2, .down = rmPowerPlantBuilding3},
    {.screen = rmPowerPlantCave2, .up = rmPowerPlantOutro, .down = rmPowerPlantCave1},
    {.screen = rmPowerPlantOutro},
};

} // namespace

void linkScreen(Room room) {
    const ScreenLinks* links = findRow(screens, &ScreenLinks::screen, room);
    if (!links)
        return;
    // All four are copied, named or not, so no link of the screen before survives.
    global.left = links->left;
    global.right = links->right;
    global.up = links->up;
    global.down = links->down;
}

} // namespace palmora
