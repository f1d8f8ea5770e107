#include "frame/pause.hpp"

#include "assets/sounds.hpp"
#include "frame/effector.hpp"
#include "frame/sound.hpp"
#include "frame/startup.hpp"
#include "story/chapter16/bomb.hpp"

namespace palmora {
namespace {

constexpr int notAsked = -1;
constexpr int stepsBeforePause = 2;
constexpr double glitchBeforePause = 4;
constexpr double glitchAfterPause = 100;

} // namespace

void requestPause() {
    objEffector* controller = effector();
    // During the blast in the store the pause button is the way out, as R is.
    if (!controller || global.pausedelay != notAsked || requestedRoom() == rmPause || objNuclearBomb::isRunning())
        return;
    controller->scratch = glitchBeforePause;
    global.pausedelay = stepsBeforePause;
}

void countDownToPause() {
    if (global.pausedelay > 0 && --global.pausedelay == 0 && effector())
        global.pausepicture = frameSurface().capture();
}

void pauseIfDue() {
    if (global.pausedelay != 0)
        return;
    if (requestedRoom()) {
        global.pausedelay = stepsBeforePause; // The change of room goes first, and the new room is paused.
        return;
    }
    global.pausedelay = notAsked;
    objEffector* controller = effector();
    if (!controller)
        return;
    global.editor = exists<objLoadLevel>();
    global.lastroom = currentRoom();
    global.paused = true;
    stopAudio(sndPlay);
    sound_play(sndPause);
    controller->scratch = glitchAfterPause;
    suspendRoomFor(rmPause, standsOutsideTheGame);
}

void resumeFromPause() {
    if (objEffector* controller = effector(); controller && global.paused)
        controller->roomStart();
}

} // namespace palmora
