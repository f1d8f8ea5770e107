// R does not take this death back: it pulls the walls away, and the cell is a film set with the same body on its floor.

#include "assets/chapter4.hpp"
#include "assets/songs.hpp"
#include "assets/sounds.hpp"
#include "combat/launch.hpp"
#include "frame/camera.hpp"
#include "frame/checkpoint.hpp"
#include "frame/sound.hpp"
#include "frame/story.hpp"
#include "story/chapter4/revenge.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"

namespace palmora {
namespace {

// Added to the view and to the carried instances alike, so that the body keeps its place on the
// screen across the cut: x 600 becomes 120 for both.
constexpr Point cellToSet{-480, 48};
// She is in the list herself, because her own states direct the rest of the scene in the next
// room.
constexpr KindId carried[] = {kindOf<objPlayerDead>, kindOf<objGirlRevenge>, kindOf<objMaskDrop>};
constexpr Point directorEntrance{264, 200};
constexpr double directorMarkY = 330;
constexpr int pause = 30;

void setCarried(bool persistent) {
    for (const KindId kind : carried)
        for (Instance& instance : all(kind))
            instance.persistent = persistent;
}

// Scatters 40 tiles, each cut from a randomly chosen 16 by 16 cell. Taking 8 off both coordinates
// centres a tile on its point.
void spillBlood(Point centre) {
    constexpr Point cells[] = {{64, 0}, {32, 16}, {48, 16}, {64, 16}, {32, 32}, {48, 32}, {64, 32}, {64, 48}};
    for (int i = 0; i < 40; ++i) {
        const Box source = Box{0, 0, 16, 16}.movedBy(cells[randomIndex(std::size(cells))]);
        addTile({tlDirtBlood, source, around(centre - Point{8, 8}, 24), 1000});
    }
}

void panBesideBody(const Instance& caller) {
    scrCameraPan(caller, playerPosition() + Point{48, 0});
}

} // namespace

void objGirlRevenge::keyPressed(Key key) {
    if (key != Key::R || state != State::Spent)
        return;
    // Must come before the room change, or the body, the mask and she herself would not survive
    // it. fadeToScore clears it again so that they do not go on to the score.
    setCarried(true);
    viewx = view.x + cellToSet.x;
    viewy = view.y + cellToSet.y;
    custom_room_goto_next();
    state = State::Cut;
    wait = pause;
}

void objGirlRevenge::roomStart() {
    if (!inRoom(rmPoliceStationFloor2MovieSet))
        return;
    for (const KindId kind : carried)
        for (Instance& instance : all(kind))
            instance.moveBy(cellToSet);
    view.x = viewx;
    view.y = viewy;
    // Comes after the move, since the blood has to fall where the body now lies.
    spillBlood(playerPosition());
}

// Goes from Cut through Applause, DirectorEnters and Praise to Fading. A missing director leads
// back to bringDirectorOn, so the branches below can use the pointer.
void objGirlRevenge::playLastTake() {
    Instance* director = first(kindOf<objDirectorWalk>);
    if (state == State::Cut) {
        callCut();
    } else if (state == State::Applause || !director) {
        bringDirectorOn();
    } else if (state == State::DirectorEnters) {
        panBesideBody(*this);
        if (walkTo(*director, {directorEntrance.x, directorMarkY}, 1, 0.15)) {
            scrGetMessage(*this, 1);
            state = State::Praise;
        }
    } else if (state == State::Praise) {
        turnToPlayer(*director, 10);
        if (!isTalking()) {
            scrGetMessage(*this, 2);
            state = State::Fading;
        }
    } else if (isTalking()) {
        fadeSong(vol, 0.01);
    } else {
        fadeToScore();
    }
}

void objGirlRevenge::callCut() {
    if (!countDown(wait))
        return;
    sound_play(sndDirector);
    scrPlaySong(musLevelClear);
    scrGetMessage(*this, 0);
    state = State::Applause;
    wait = pause;
}

// Shows the objDirector while message 0 is up, then returns to the body and waits 30 steps before
// the walking one enters.
void objGirlRevenge::bringDirectorOn() {
    if (isTalking()) {
        if (const Instance* director = first(kindOf<objDirector>))
            scrCameraPan(*this, director->position());
        return;
    }
    panBesideBody(*this);
    if (countDown(wait)) {
        spawn(kindOf<objDirectorWalk>, directorEntrance);
        state = State::DirectorEnters;
    }
}

/// The camera cranes away, and the music swells as the picture goes.
void objGirlRevenge::fadeToScore() {
    // Done once, because viewy becomes the fixed height that campos is taken from. Reading it
    // again in later steps would add the distance already travelled a second time.
    if (!done) {
        done = true;
        requestRoom(rmScore);
        global.level = rmPart;
        setActCard(Act::Rising);
        setCarried(false);
        destroyAll<objDirector>();
        viewy = view.y;
    }
    slowFadeOut(14.5);
    view.y = viewy - campos;
    // Gains 0.01 a step up to 2, so from a standstill the camera needs 200 steps to reach full
    // speed.
    camspeed = approach(camspeed, 2, 0.01);
    campos += camspeed;
    // The volume is the share of the picture already gone: with a quarter of fullPicture left it
    // is 0.75. The clamp holds it at 0 for larger amounts.
    for (const objEffector& controller : all<objEffector>())
        scrSongVolume(clamp(1 - controller.amount / objEffector::fullPicture, 0, 1));
}

} // namespace palmora
