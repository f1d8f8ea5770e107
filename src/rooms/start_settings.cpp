/*
 * Prepares the shared state for a room that has just been built. applyStartSettings links the
 * screen's edges, finds the room's row in one table, and hands it to apply, which turns the row's
 * flags into calls and writes to global in a fixed order. Each row may end with a function of its
 * own, which runs last and so has the final word over the flags. A flag that is absent mostly
 * means "leave as it was", so state carries over from the room before.
 */
#include "rooms/start_settings.hpp"

#include "assets/figures.hpp"
#include "enemies/walking.hpp"
#include "frame/camera.hpp"
#include "frame/checkpoint.hpp"
#include "frame/globals.hpp"
#include "frame/score.hpp"
#include "frame/sound.hpp"
#include "frame/story.hpp"
#include "player/player.hpp"
#include "rooms/screen_links.hpp"

namespace palmora {
namespace {

// ---- What only one or two rooms do ----

void hideAll(KindId family) {
    for (Instance& instance : all(family))
        instance.visible = false;
}

// Flips each table one way or the other at random and turns it by up to furthestTurn to either
// side: 10 gives an angle from -10 to 10.
void topple(KindId family, double furthestTurn) {
    for (Instance& table : all(family)) {
        table.image_yscale = choose({-1, 1});
        table.image_angle = random(-furthestTurn, furthestTurn);
    }
}

void awaitTitle() {
    afterSeconds(5, [] {
        // Five seconds on, the game may already be in another room, and must not be pulled out of
        // it to the title.
        if (inRoom(Room186))
            gotoRoom(rmTitle);
    });
}

void openLayoutEditor() {
    scrReplaceSounds();
    global.editor = false;
}

void setKillTarget() {
    global.killamount = 7;
}

void hidePoliceCars() {
    hideAll(kindOf<objPoliceCar>);
}

void uncockGun() {
    global.cocked = false;
}

void announceAmbush() {
    setSceneCard("THE AMBUSH", "3RD SCENE");
    // This is also the room that the tape screen plays into.
    global.level = rmJungle1;
}

void hideHorizontalWalls() {
    hideAll(kindOf<objEditorWallH>);
}

void hideWalls() {
    hideHorizontalWalls();
    hideAll(kindOf<objEditorWallV>);
}

// Runs as a finish function, so in rmEndCamp1 scrSaveFloor has already been called when the
// loadout changes.
void disarmSoldier() {
    global.loadout = sprZazedWalkUnarmed;
}

void announceStronghold() {
    setSceneCard("STRONGHOLD", "FOURTEENTH SCENE");
    global.level = rmDayJungle1;
}

void wreckLobby() {
    topple(kindOf<objBrokenTable>, 10);
    topple(kindOf<objBrokenDiningTable>, 4);
    destroyAll<objShell>();
}

void headForPowerPlant() {
    global.level = rmPowerPlant1;
}

void resetSonStyle() {
    global.style = SonStyle::Sword;
}

void layChangeOnFloor() {
    setDepth(kindOf<objChange>, 2);
}

void lowerWalls() {
    setDepth(kindOf<objEditorWallH>, 0);
}

// ---- The table ----

enum Setting : unsigned {
    // Each setting is a bit of its own, so that a row can join several with |.
    NewScore = 1 << 0,
    Open = 1 << 1, ///< The objective is still to be met.
    Met = 1 << 2,  ///< The player may leave at once.
    // A row needs at most one of the three mask settings. With none of them, global.maskon and
    // global.maskindex stay as they were.
    MaskOff = 1 << 3,
    MaskOn = 1 << 4,
    FirstMask = 1 << 5, ///< On, without the mask menu.
    // Only ever switches global.hud on; a row without it does not switch it off.
    Hud = 1 << 6,
    NoSpare = 1 << 7, ///< The soldier has no spare ammunition.
    Grid = 1 << 8,    ///< Someone walks a path here, even without enemies.
    Centre = 1 << 9,  ///< The view starts on the player.
    Save = 1 << 10,
};

struct StartSettings {
    Room room;
    unsigned settings;
    // Null for a row that needs nothing beyond its flags.
    void (*finish)() = nullptr;

    // True if at least one of the bits asked for is set, not necessarily all. For NewScore | Open,
    // which is 3, has(Open | Met) tests 3 & 6 and is true, while has(Met) tests 3 & 4 and is
    // false.
    bool has(unsigned any) const { return (settings & any) != 0; }
};

// A room without a row, such as rmJungle2, keeps the score, mask and objective of the room before
// it. A row of 0 with a function, such as that of rmJunglePlace1, changes nothing but what the
// function does.
constexpr StartSettings startSettings[] = {
    {Room186, 0, awaitTitle},
    {rmMobileCustomize, 0, openLayoutEditor},
    {rmTutorialFloor1, NewScore | Open},
    {rmFansHeadQuarters, Met},
    {rmFansLevel1Floor1, NewScore | Open, setKillTarget},
    {rmPizzaPlace, NewScore | Open},
    {rmDiner, NewScore | Open},
    {rmMallFloor1, NewScore | Open, hidePoliceCars},
    {rmMallFloor2, NewScore | Open},
    {rmCobraApartment1, NewScore | Open | MaskOff},
    {rmNewsPaperFloor1, NewScore | Open | FirstMask},
    {rmTattoo, NewScore | Met | MaskOff},
    {rmTalkShow, Met},
    {rmPigApartment1, NewScore | Met | MaskOff},
    {rmPoliceStationFloor1, NewScore | Open},
    {rmPoliceStationFloor2Part2, NewScore | Open},
    {rmPoliceStationFloor2MovieSet, NewScore | Open},
    {rmCourt, NewScore | Open},
    {rmCourtExit, NewScore | Met},
    {rmCasinoFloor1, NewScore | Open},
    {rmHipsterBar, NewScore | Met | Grid},
    {rmFansHeadQuarters2, NewScore | Met},
    {rmFansLevel3Floor1, NewScore | Open},
    {rmSonHideout1, NewScore | Met},
    {rmSonHideoutDownstairs1, NewScore | Met},
    {rmHenchmanLevel1Floor1, NewScore | Open | FirstMask, uncockGun},
    {rmHenchmanLevel1Floor2, NewScore | Open | FirstMask},
    {rmHenchmanLevel1Floor3, NewScore | Open | FirstMask},
    {rmHenchmanHomeFloor1, NewScore | Open},
    {rmHighway, NewScore | Open | MaskOff},
    {rmFansLevel2Floor1, NewScore | Open},
    {rmTikiBar, NewScore | Open | NoSpare | Grid},
    {rmCamp1, NewScore | Open | NoSpare, announceAmbush},
    {rmJungle1, NewScore | Open | Save},
    {rmJunglePlace1, 0, hideWalls},
    {rmJunglePlace2, 0, hideWalls},
    {rmJunglePlace3, 0, hideHorizontalWalls},
    {rmEndCamp1, NewScore | Open | NoSpare | Save, disarmSoldier},
    {rmZazedStore, NewScore | Open},
    {rmFansHeadQuarters3, NewScore | Open},
    {rmSewersEntrance, NewScore | Open},
    {rmSwanApartment, NewScore | Open},
    {rmBoatDock, NewScore | Open},
    {rmFansHeadQuarters5, NewScore | Open},
    {rmFansLevel5Floor1, NewScore | Open | Grid},
    {rmFansLevel5Floor2Alternate, NewScore | Open | Grid},
    {rmFansLevel5Floor2, NewScore | Open | Grid},
    {rmFansLevel5Floor3, NewScore | Open | Grid},
    {rmFansLevel5Floor4, NewScore | Open | Grid},
    {rmFansLevel5Floor5, NewScore | Open | Grid},
    {rmFansLevel5RoofAccess, NewScore | Open | Grid},
    {rmFansLevel5Roof, NewScore | Open | Grid},
    {rmFansLevel5Outro, NewScore | Open | Grid},
    {rmFansLevel5Outro2, Met},
    {rmSubway1, NewScore | Open | MaskOff},
    {rmSubwayPlatform, NewScore | Open},
    {rmOceanSide, NewScore | Met, announceStronghold},
    {rmDayJungle1, NewScore | Open | Save},
    {rmDayJungle2, Open | Save},
    {rmDayJungle3, Open | Save},
    {rmHotelLobby, NewScore | Open | FirstMask, wreckLobby},
    {rmHotelOutside, NewScore | Open | Save},
    {rmHotelAftermath, NewScore | Open},
    {rmCobraApartment2, NewScore | Open | MaskOff},
    {rmLodgeCobra, NewScore | Open},
    {rmMethLabFloor1, NewScore | Open},
    {rmLodgeOffice, NewScore | Open | MaskOff | Hud},
    {rmCamp3Night, NewScore | Open | NoSpare},
    {rmCamp3Day, NewScore | Open | NoSpare, headForPowerPlant},
    {rmPowerPlant1, NewScore | Open},
    {rmPowerPlantOutro, Open, headForPowerPlant},
    {rmBikerBar, NewScore | Met},
    {rmRatLevel1Floor1, NewScore | Open},
    {rmRatLevel2Floor1, NewScore | Open},
    {rmRatLevel3Floor1, NewScore | Open},
    {rmSonHideout2, NewScore | Met},
    {rmSonHideoutDownstairs2, NewScore | Met},
    {rmStripClubEntrance, NewScore | Open},
    {rmStripClubBackRoom, NewScore | Open},
    {rmStripClubChangingRoom, NewScore | Open},
    {rmSonHideoutPart2, NewScore | Met},
    {rmSonHideoutDownstairsPart2, NewScore | Met},
    {rmSonHideout3, NewScore | Met | Grid, resetSonStyle},
    {rmBankEntrance, NewScore | Open},
    {rmBankVault, 0, layChangeOnFloor},
    {rmCrimeScene3Floor1, NewScore | Open | Hud},
    {rmCrimeScene3Floor2, NewScore | Open},
    {rmCopApartment3Floor2, NewScore | Open},
    {rmCopApartment3Floor2Part2, NewScore | Open},
    {rmCopApartment3Floor1Part2, Met},
    {rmNightmareFloor1, NewScore | Open}, // No car waits in the dream: the drive that led into it met nothing here.
    {rmNightmareFloor2, NewScore | Open},
    {rmNightmareFloor2MovieSet, NewScore | Open},
    {rmNightmarePoliceOffice, NewScore | Open},
    {rmCopApartment3Floor2Part3, Open},
    {rmCopApartment3Floor1Part3, Open},
    {rmSonMansionFloor1, NewScore | Open | MaskOn},
    {rmSonMansionFloor2, NewScore | Met | MaskOn},
    {rmSonMansionFloor3, NewScore | Met | MaskOn},
    {rmSonMansionFloor4, NewScore | Met | MaskOn},
    {rmLSDIntro, NewScore | Open | Hud},
    {rmBearBoss, Centre},
    {rmLSDGate, Centre},
    {rmZebraBoss, Centre},
    {rmZebraBossAftermath, Centre},
    {rmLSDFloor3, Centre},
    {rmTigersDen, 0, lowerWalls},
    {rmLSDFloor4, Centre},
    {rmSwanBoss, Centre},
    {rmLSDRoof, Centre},
    {rmLodge1, NewScore | Open},
};

// The order matters: the score, the objective and the mask are settled before scrSaveFloor is
// called, and the row's function comes after everything else.
void apply(const StartSettings& row) {
    if (row.has(NewScore))
        scrInitScore();
    // One bit of the pair says that global.done is to be written, and Met alone says what. Without
    // either, the value of the room before stands.
    if (row.has(Open | Met))
        global.done = row.has(Met);
    // MaskOn and FirstMask both put the mask on, simply by not being MaskOff.
    if (row.has(MaskOff | MaskOn | FirstMask))
        global.maskon = !row.has(MaskOff);
    // Index 0 is chosen here because the player gets no mask menu to choose from.
    if (row.has(FirstMask))
        global.maskindex = 0;
    if (row.has(Hud))
        global.hud = true;
    if (row.has(Grid))
        scrInitPathFinding();
    // The view can only be centred on a player who exists, so a room built without one keeps its
    // view.
    if (row.has(Centre) && exists<objPlayer>())
        scrCenterOn(playerPosition());
    if (row.has(Save))
        scrSaveFloor();
    // rmEndCamp1 is the one row with both Save and NoSpare, and there the floor is saved before
    // the spare ammunition is taken away.
    if (row.has(NoSpare))
        global.magammo = 0;
    if (row.finish)
        row.finish();
}

} // namespace

void applyStartSettings(Room room) {
    // Done for every room, before the table is searched: rmJungle2 has links but no row below.
    linkScreen(room);
    if (const StartSettings* row = findRow(startSettings, &StartSettings::room, room))
        apply(*row);
}

} // namespace palmora
