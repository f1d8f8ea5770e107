/*
 * Decides when a floor counts as clear and puts up the matching banner. The three entry points
 * share the controller's clear flag, so the first whose condition holds declares the floor and the
 * others then pass over it. In custom levels global.done_rooms is also compared with the quota,
 * which turns the floor banner into the level banner. Some rooms get a radio call as well, sent by
 * an object that waits for a living player.
 */
#include "frame/floor_clear.hpp"

#include "assets/sounds.hpp"
#include "frame/effector.hpp"
#include "frame/exits.hpp"

namespace palmora {
namespace {

/// No quota equals it, so the level is declared clear only once.
constexpr int quotaMet = -9;

// Looked up before the table below. Outside the editor, a room in neither table is not declared
// clear by scrLevelClear.
constexpr Room levelClearRooms[] = {
    rmPowerPlantBuilding2, rmFansLevel5Floor5, rmFansLevel1Floor2, rmHotelUpstairs,   rmBankBackRoom,
    rmMethLabFloor3,       rmFansLevel3Floor3, rmFansLevel2Floor2, rmSewersEntrance,  rmSewersFloor2,
    rmJunglePlace3,        rmSubwayUpstairs2,  rmMallFloor2,       rmNewsPaperFloor3, rmBoatBelow3,
    rmRatLevel1Floor2,     rmRatLevel2Floor2,  rmRatLevel3Floor2,  rmLodge4,
};

constexpr Room floorClearedRooms[] = {
    rmRatLevel1Floor1,
    rmRatLevel2Floor1,
    rmRatLevel3Floor1,
    rmHenchmanLevel1Floor1,
    rmHenchmanLevel1Floor2,
    rmHenchmanLevel1Floor3,
    rmPoliceStationFloor1,
    rmPoliceStationFloor2Part1,
    rmPoliceStationFloor2Part2,
    rmPowerPlant1,
    rmPowerPlant2,
    rmPowerPlantBuilding1,
    rmBoatDeck1,
    rmBoatDeck2,
    rmBoatBelow1,
    rmBoatBelow2,
    rmFansLevel5Floor2,
    rmFansLevel5Floor3,
    rmFansLevel5Floor4,
    rmFansLevel1Floor1,
    rmHotelPool,
    rmHotelLobby,
    rmBankEntrance,
    rmBankSideRoom,
    rmMethLabFloor1,
    rmMethLabFloor2,
    rmFansLevel3Floor1,
    rmFansLevel3Floor2,
    rmFansLevel2Floor1,
    rmStripClubBackRoom,
    rmStripClubChangingRoom,
    rmStripClubEntrance,
    rmSewersFloor1,
    rmJunglePlace1,
    rmJunglePlace2,
    rmSubwayPlatform,
    rmSubwayUpstairs1,
    rmMallFloor1,
    rmNewsPaperFloor2,
    rmSonMansionFloor1,
    rmSonMansionFloor2,
    rmSonMansionFloor3,
    rmCasinoFloor1,
    rmLodge1,
    rmLodge2,
    rmLodge3,
};

// Each of these is also in one of the tables above, which it needs: the call goes out only once
// clear is set.
constexpr Room walkieTalkieRooms[] = {
    rmFansLevel5Floor2, rmFansLevel5Floor3, rmFansLevel5Floor4, rmJunglePlace3, rmHotelUpstairs,
};

// Stricter than enemiesRemain: bullets in flight, a boss, a guard or the player's own body also
// hold the banner back.
bool dangerRemains() {
    return exists<objEnemy, objKnockedOut, objEBullet, objPlayerDead, objBoss, objPoliceGuard>();
}

void declareClear(objEffector& controller, KindId banner) {
    controller.clear = true;
    spawn(banner, controller.position());
}

void clearQuietFloor(objEffector& controller) {
    if (global.editor && exists<objEditorCutscene>()) {
        // The cutscene floor counts toward the quota but gets no banner.
        controller.clear = true;
        ++global.done_rooms;
    } else if (global.editor) {
        declareClear(controller, kindOf<objFloorCleared>);
    }

    // While the punch lasts clear stays false, so the next step tries again.
    const bool stillPunching = inRoom(rmCasinoFloor1) && exists<objWriterKillPunch>();
    if (contains(levelClearRooms, currentRoom()))
        declareClear(controller, kindOf<objLevelCleared>);
    else if (contains(floorClearedRooms, currentRoom()) && !stillPunching)
        declareClear(controller, kindOf<objFloorCleared>);

    // scrLevelClear comes here only with clear still false, so the call is sent once, and not for
    // a floor cleared by its kill target.
    if (controller.clear && contains(walkieTalkieRooms, currentRoom()))
        spawn(kindOf<objWalkieTalkie>, controller.position());
}

} // namespace

void clearTutorialFloor(objEffector& controller) {
    // Asks about enemies alone, so a conversation or a stray bullet does not delay it.
    if (inRoom(rmTutorialFloor1) && !controller.clear && !enemiesRemain())
        declareClear(controller, kindOf<objFloorCleared>);
}

void scrLevelClear(objEffector& controller) {
    if (!controller.clear && !exists<objConversation>()) {
        if (dangerRemains())
            return;
        clearQuietFloor(controller);
    }
    // Tested after the floor, so a room counted just now completes the quota in the same step. It
    // is also reached when the floor was already clear.
    if (global.done_rooms == global.rooms_quote) {
        stopAudio(sndFloorCleared);
        destroyAll<objFloorCleared>();
        spawn(kindOf<objLevelCleared>, controller.position());
        global.done_rooms = quotaMet;
    }
}

void clearOnKillTarget(objEffector& controller) {
    // With a target of 5 the fifth kill clears the floor even if enemies are left; the exits still
    // wait for those.
    if (!controller.clear && controller.roomkills == global.killamount)
        declareClear(controller, kindOf<objFloorCleared>);
}

/// The radio call that comes two seconds after a floor is cleared.
struct objWalkieTalkie : Kind<objWalkieTalkie> {
    void create() override { alarm[0] = 120; }

    // With nobody alive to take the call, it tries again a step later until somebody is.
    void timer(int) override {
        if (objPlayer* player = livingPlayer())
            player->alarm[objPlayer::walkieTimer] = 2;
        else
            alarm[0] = 1;
    }
};

REGISTER_KINDS(objWalkieTalkie);

} // namespace palmora
