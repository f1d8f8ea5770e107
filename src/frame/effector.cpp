/*
 * Runs a level room from step to step. The free functions at the end only read or change fields of
 * the controller; endStep acts on a request by taking the picture down to black and then calling
 * leave, which restarts the game, enters a room or reloads the floor. The same endStep tests
 * whether the floor is clear. The aim point is placed in beginStep and again at the end of the
 * step, before draw shows the cursor and the overlays.
 */
#include "frame/effector.hpp"

#include "assets/figures.hpp"
#include "assets/frame.hpp"
#include "assets/sounds.hpp"
#include "combat/gore_layer.hpp"
#include "enemies/walking.hpp"
#include "frame/aim.hpp"
#include "frame/checkpoint.hpp"
#include "frame/floor_clear.hpp"
#include "frame/overlays.hpp"
#include "frame/pause.hpp"
#include "frame/sound.hpp"
#include "frame/walls.hpp"
#include "player/death.hpp"
#include "runtime/snapshot.hpp"
#include "story/henchman_death.hpp"
#include "story/sister.hpp"
#include "world/backgrounds.hpp"

namespace palmora {
namespace {

constexpr double fadeOutRate = 15;
// clearOnKillTarget compares for equality, so this means "no target" as long as a room counts
// fewer than 99 kills.
constexpr int noKillTarget = 99;

int scrGetFadeWait() {
    return inRoom(rmPigApartment2) ? 180 : 0;
}

void shakeView() {
    if (!above(global.shake, 0))
        return;
    global.shake = max(global.shake - 0.2, 0);
    // A shake of 3 drops to 2.8 and moves the view by up to 0.924 each way.
    const double reach = 0.33 * global.shake;
    view.x += random(-reach, reach);
    view.y += random(-reach, reach);
}

/// Some deaths are part of the story, and cannot be taken back.
bool isScriptedDeath(const Instance& body) {
    return body.sprite_index.get() == sprPigDeadGirl || isWoundedCobraAwaitingDrag() || inRoom(rmFansLevel5Roof);
}

/// Undoes what the scenes of two levels do to the music.
void prepareMusicForRestart() {
    if (inRoom(rmMethLabFloor1, rmMethLabFloor2, rmMethLabFloor3)) {
        stopAudio(sndBigExplosion);
        scrSongVolume(1);
    }
    const objSister* sister = inRoom(rmFansLevel3Floor3) ? first<objSister>() : nullptr;
    if ((inRoom(rmMethLabFloor3) && global.done) || (sister && sister->restart))
        scrRestartMusicOn();
}

} // namespace

void objEffector::create() {
    sprite_index = sprCursor;
    image_speed = 0.4;
    depth = -99999;
    nextroom = roomAfter(currentRoom());
    wait = scrGetFadeWait();
    whitealpha = inRoom(rmPoliceStationFloor2MovieSet, rmNightmareFloor2MovieSet) ? 1 : 0;
    scrInitNoise(*this);

    global.dir = global.shake = 0;
    global.loaded = global.paused = false;
    global.enemy = {};
    global.killamount = noKillTarget;
    resetAimPoint();

    // A checkpoint holds the room as it was prepared, and its walls are only half put back at this point.
    if (isRestoring())
        return;
    scrAddCollisionCorners();
    scrWallReplace();
    scrCreateBackground();
    if (exists<objEnemy>())
        scrInitPathFinding();
    scrCreateOceanWaves();
}

void objEffector::roomStart() {
    if (!exists<objGore>())
        spawn(kindOf<objGore>, position());
    scrCreateBackground();
    alarm[0] = 1;
    // Counted per visit, so the kill target applies to this stay in the room alone.
    roomkills = 0;
}

void objEffector::beginStep() {
    followPointer();
}

// Answers the alarm that roomStart sets, and so lifts a pause one step after the room is entered.
void objEffector::timer(int) {
    global.paused = false;
}

void objEffector::keyPressed(Key key) {
    switch (key) {
    case Key::R: return answerRestartKey();
    case Key::Escape: return requestPause();
    case Key::T: return destroyAll<objEnemy>();
    case Key::H: global.hud = !global.hud; return;
    case Key::F4:
        if (isHeld(Key::Alt))
            endGame();
        return;
    default: return;
    }
}

void objEffector::answerRestartKey() {
    const Instance* body = first(kindOf<objPlayerDead>);
    const bool offered = drawrestart || (exists<objStorm>() && stormOffersRestart());
    if (!body || !offered || exists<objMaskMenu>() || isScriptedDeath(*body))
        return;
    // This comes before the restart because it reads the current room, global.done and the sister
    // standing in it.
    prepareMusicForRestart();
    restartFloor();
}

void objEffector::endStep() {
    ++global.leveltime;
    if (fade)
        fadeOut();
    clearTutorialFloor(*this);
    shakeView();
    scrLevelClear(*this);
    clearOnKillTarget(*this);
    // shakeView may have moved the view since beginStep, so the aim point is placed once more.
    followPointer();
}

// From 180, twelve calls take the picture to 0 and the thirteenth leaves, if nothing gives any of
// it back.
void objEffector::fadeOut() {
    if (!above(amount, 0)) {
        leave();
        fade = false;
        return;
    }
    amount -= fadeOutRate;
    // This leaves a net loss of 0.5 a step, so a full fade lasts 360 steps while the scene is
    // done.
    if (const objHenchmanDie* scene = first<objHenchmanDie>(); scene && scene->done > 0)
        amount += 14.5;
}

// A restart wins over a change of room when both are asked for.
void objEffector::leave() {
    if (restart) {
        scrStopSong();
        forgetRestartSong();
        scrClearBlood();
        restartGame();
    } else if (next) {
        if (newsong) {
            stopAllAudio();
            scrPlaySong(song);
        }
        if (stopsong)
            scrStopSong();
        // A kept room brings this controller back, and its next request must not repeat this one's music.
        newsong = stopsong = false;
        // A slowed fade need not end on 0 exactly: an amount of 10 drops to -5. The field is put
        // back to plain black.
        amount = 0;
        gotoRoom(nextroom);
    } else {
        custom_game_load(floorSlot);
    }
}

void objEffector::draw() {
    aimAndDrawCursor(*this);
    global.dir += 1;
    drawOverlays(*this);
}

REGISTER_KINDS(objEffector);

bool isLeavingRoom() {
    const objEffector* controller = effector();
    return controller && controller->fade;
}

// A second request during a fade replaces the target but does not start the fade over.
void requestRoom(Room room) {
    if (objEffector* controller = effector()) {
        controller->fade = controller->next = true;
        controller->nextroom = room;
    }
}

// The song is only noted here; leave starts it once the picture is black.
void requestRoom(Room room, Song song) {
    requestRoom(room);
    if (objEffector* controller = effector()) {
        controller->newsong = true;
        controller->song = song;
    }
}

// Adding 10 in every step leaves a loss of 5, which stretches a full fade from 12 steps to 36.
void slowFadeOut(double amount) {
    if (objEffector* controller = effector())
        controller->amount += amount;
}

void countRoomKill() {
    if (objEffector* controller = effector())
        ++controller->roomkills;
}

void flashWhite() {
    if (objEffector* controller = effector())
        controller->whitealpha = 1;
}

} // namespace palmora
