/*
 * Runs a scripted ride from two step methods that share no calls. The beggar is a chain of stages:
 * each step runs the current one, which moves him, turns him or asks for a message, and calls
 * advance() when its work is done. The train takes its cue from him: it gathers speed while a
 * beggar exists in the room and brakes once there is none. Its speed in turn drives the scrolling
 * background, the speed lines and the lamp position in global.lightx. The writer and the passenger
 * are looked up afresh when needed, and the stages cope with their absence.
 */
#include "assets/chapter13.hpp"
#include "assets/figures.hpp"
#include "assets/songs.hpp"
#include "assets/sounds.hpp"
#include "frame/camera.hpp"
#include "frame/globals.hpp"
#include "frame/sound.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"
#include "story/train.hpp"
#include "world/backgrounds.hpp"

#include "story/chapter13/subway_ride.hpp"

// The last train out of Seawall Street. The car pulls out and gathers speed while a beggar works his way down it,
// past a passenger and on to Rooke, puts on a weathercock to give him the forecast, and walks on out of the car.

namespace palmora {
namespace {

constexpr double stationWidth = 480;
constexpr double topSpeed = 24;
constexpr double speedForLines = 12;   ///< Above it the tunnel streams past and its lights sweep the car.
constexpr double speedForStation = 17; ///< Without the beggar the station comes back below it.
constexpr double acceleration = 0.025; ///< Counted in steps of it, so compared within a hair.
constexpr double lightStart = -320;
constexpr double lightFinished = -300;

constexpr double pace = 1;
constexpr double stride = 0.1;
constexpr double legStride = 0.2;
constexpr double turnRate = 10;
constexpr double gestureRate = 0.1;
constexpr int shakesForThePassenger = 8;

} // namespace

// ---- The train ----

void objTrain::create() {
    bg = bgTrain1;
    global.lightx = lightStart;
}

void objTrain::step() {
    if (below(speedForLines, trainspeed))
        rush();
    else
        sweepLight(false);
    global.shake = rumble;
    if (rumble > 0)
        rumble -= 0.025;
    if (!countDown(wait))
        return;
    // Braking depends on the beggar being gone, not on where he stands. Either way the speed
    // changes by 0.025 a step, so a change of 12 takes 480 steps.
    if (!exists<objSubwayHobo>()) {
        if (below(0, trainspeed))
            trainspeed -= acceleration;
        bg = bgTrain2;
    } else if (below(trainspeed, topSpeed)) {
        trainspeed += acceleration;
    }
}

void objTrain::rush() {
    spawn(kindOf<objSpeedLine>, {0, random(64)});
    spawn(kindOf<objSpeedLine>, {0, 192 + random(64)});
    // The station fades out over 200 steps at 0.005 each. On the way back it fades in only between
    // speeds 17 and 12, since rush() stops below that: 5 / 0.025 is also 200 steps, just enough to
    // reach full alpha. Change one of these numbers and the others must follow.
    if (exists<objSubwayHobo>())
        stationalpha = max(stationalpha - 0.005, 0);
    else if (below(stationalpha, 1) && !below(speedForStation, trainspeed))
        stationalpha += 0.005;
    sweepLight(true);
    // A new jolt can raise the rumble but never cut a stronger one short. The strongest, near 4,
    // dies away in about 160 steps.
    if (oneIn(60))
        rumble = max(rumble, random(4));
}

/// A lamp of the tunnel sweeps along the windows, and once it is past the next one waits a while.
void objTrain::sweepLight(bool mayStartAgain) {
    // At or left of -300 the lamp counts as parked, and a slow train leaves it there. A lamp
    // already under way still finishes its sweep, at whatever speed the train has left.
    if (!mayStartAgain && global.lightx <= lightFinished)
        return;
    if (global.lightx < roomWidth() + 320)
        global.lightx += trainspeed;
    else if (mayStartAgain && oneIn(160))
        global.lightx = lightStart;
}

void objTrain::draw() {
    const Look faded{1, 1, 0, colours::white, stationalpha};
    drawSprite(bg, 0, {myx, 0}, faded);
    drawSprite(bg, 0, {myx - stationWidth, 0}, faded);
    // The scroll moves on here, once per draw. A position of 470 at speed 24 becomes 494 and wraps
    // to 14; the second copy, one width to the left, fills the gap. One subtraction is enough
    // while the speed stays below the width.
    myx += trainspeed;
    if (myx > stationWidth)
        myx -= stationWidth;
}

// ---- The beggar ----

void objSubwayHobo::create() {
    sprite_index = sprHoboWalkUnarmed;
    x = roomWidth() + 32;
    image_angle = 180;
    image_speed = 0;
    starty = y;
}

void objSubwayHobo::step() {
    if (!countDown(wait))
        return;
    // advance() adds one to the stage number, so the order of the enum is the order of the scene.
    // The message numbers below run from 0 to 10 in that same order.
    switch (state) {
    case State::WalkToPassenger: return walkToPassenger();
    case State::BegPassenger: return begPassenger();
    case State::WalkToWriter: return walkToWriter();
    case State::HoldOutCup: return holdOutCup();
    case State::Beg: return beg();
    case State::Answer: return answer();
    case State::PutOnMask: return putOnMask();
    case State::WriterAsks: return ask(3);
    case State::TakeOffMask: return takeOffMask();
    case State::WriterAnswers: return ask(5);
    case State::WifeAnswers: return ask(6);
    case State::WriterPromises: return ask(7);
    case State::MaskBackOn: return maskBackOn();
    case State::WriterDoubts: return ask(9);
    case State::LastWord: return lastWord();
    case State::BackToAisle: return backToAisle();
    case State::WalkOut: return walkOut();
    }
}

void objSubwayHobo::walkLeft() {
    x -= pace;
    image_index += stride;
    legindex += legStride;
}

bool objSubwayHobo::shakeCup() {
    image_index += gestureRate;
    if (image_index < 4.25)
        return false;
    // Back to 3, not 0, so that the arm stays out between shakes. From 3 to past 4.25 takes 13
    // steps.
    image_index = 3;
    return true;
}

void objSubwayHobo::flashLightning() {
    // Reuses the background already in the room, so a second flash does not stack another on top.
    objNewBGPig* night = first<objNewBGPig>();
    if (!night)
        night = &spawn<objNewBGPig>({0, 0});
    night->thunder = 1;
    sound_play(choose({sndLightning1, sndLightning2, sndLightning3}));
}

void objSubwayHobo::walkToPassenger() {
    const Instance* passenger = first(kindOf<objBoy2Subway>);
    if (passenger && x > passenger->x + 16)
        return walkLeft();
    takePose(*this, sprHoboMoney);
    advance();
}

void objSubwayHobo::begPassenger() {
    if (const Instance* passenger = first(kindOf<objBoy2Subway>))
        turnTo(*this, directionTo(position(), passenger->position()), turnRate);
    if (image_index < 3) {
        image_index += gestureRate;
        return;
    }
    // The count goes up only when a shake ends, and the ninth one exceeds 8: about 117 steps of
    // begging.
    if (shakeCup() && ++wave > shakesForThePassenger) {
        wave = 0;
        advance();
    }
}

void objSubwayHobo::walkToWriter() {
    // The cup still in hand means he has just left the passenger, so he puts it away before
    // walking. On arrival he takes the same pose again, which is why that branch must advance at
    // once: another step here would put the cup away.
    if (sprite_index == sprHoboMoney) {
        if (playTo(*this, 6, gestureRate))
            takePose(*this, sprHoboWalkUnarmed);
        return;
    }
    const Instance* writer = first(kindOf<objWriterSubway>);
    if (!writer || x <= writer->x + 24) {
        takePose(*this, sprHoboMoney);
        legindex = 0;
        return advance();
    }
    walkLeft();
    // The last stretch is diagonal. From 56 to 24 pixels off he also climbs one pixel a step, some
    // 32 in all, which backToAisle() later undoes by way of starty.
    if (x < writer->x + 56) {
        y -= pace;
        turnTo(*this, 135, turnRate);
    } else {
        turnTo(*this, 180, turnRate);
    }
}

void objSubwayHobo::holdOutCup() {
    if (const Instance* writer = first(kindOf<objWriterSubway>))
        turnTo(*this, directionTo(position(), writer->position()), turnRate);
    image_index += gestureRate;
    if (image_index >= 4.25)
        advance();
}

void objSubwayHobo::beg() {
    shakeCup();
    if (isTalking())
        return;
    scrGetMessage(*this, 0);
    advance();
}

/// He tucks the cup away once the writer has turned him down, and Rooke looks up from his notes.
void objSubwayHobo::answer() {
    if (isTalking()) {
        shakeCup();
        return;
    }
    // The pose tells how far this stage has got: cup away first, then the writer looks up, then
    // the message. Each part returns until it is finished.
    if (sprite_index == sprHoboMoney) {
        if (playTo(*this, 6, gestureRate))
            takePose(*this, sprHoboWalkUnarmed);
        return;
    }
    if (Instance* writer = first(kindOf<objWriterSubway>); writer && !playTo(*writer, 2, gestureRate))
        return;
    scrGetMessage(*this, 1);
    advance();
}

void objSubwayHobo::putOnMask() {
    if (isTalking())
        return;
    // The stage runs again every step, so this check keeps the pose from restarting and the
    // lightning from striking more than once.
    if (sprite_index != sprHoboPutOnMask) {
        takePose(*this, sprHoboPutOnMask);
        flashLightning();
    }
    if (!playTo(*this, 3.2, gestureRate))
        return;
    takePose(*this, sprHoboRooster);
    if (Instance* writer = first(kindOf<objWriterSubway>))
        writer->image_index = 1;
    scrGetMessage(*this, 2);
    advance();
}

// Waits for the previous message to close before asking for the next, so none is cut off.
void objSubwayHobo::ask(int message) {
    if (isTalking())
        return;
    scrGetMessage(*this, message);
    advance();
}

void objSubwayHobo::takeOffMask() {
    if (isTalking())
        return;
    if (sprite_index != sprHoboTakeOffMask)
        takePose(*this, sprHoboTakeOffMask);
    if (!playTo(*this, 3.2, gestureRate))
        return;
    scrGetMessage(*this, 4);
    advance();
}

void objSubwayHobo::maskBackOn() {
    if (isTalking())
        return;
    // Plays the taking-off pose backwards, from 3.2 down to 0. It relies on takeOffMask() having
    // left that sprite in place, and the stages in between do not touch it.
    if (!playTo(*this, 0, gestureRate))
        return;
    flashLightning();
    takePose(*this, sprHoboRooster);
    scrGetMessage(*this, 8);
    advance();
}

void objSubwayHobo::lastWord() {
    if (isTalking())
        return;
    flashWhite();
    takePose(*this, sprHoboWalkUnarmed);
    scrGetMessage(*this, 10);
    advance();
}

void objSubwayHobo::backToAisle() {
    if (isTalking())
        return;
    if (image_angle < 270) {
        turnTo(*this, 270, turnRate);
        return;
    }
    if (y < starty) {
        // Clamped so that he lands exactly on the aisle and the test above ends the walk.
        y = min(y + pace, starty);
        image_index += stride;
        legindex += legStride;
        return;
    }
    advance();
}

/// Out through the end of the car; the title card follows him.
void objSubwayHobo::walkOut() {
    if (image_angle > 180) {
        turnTo(*this, 180, turnRate);
        return;
    }
    if (x > -32)
        return walkLeft();
    // This stage never advances and runs on through the fade, so the guard makes the room request
    // happen once. He is not destroyed here either, which keeps the train from braking behind him.
    if (!isLeavingRoom()) {
        global.level = rmSubwayPlatform;
        requestRoom(rmScene, musSubway);
    }
    // Has to be called on each step of the fade: it gives back 12.5 of the 15 taken, leaving 2.5 a
    // step.
    slowFadeOut(12.5);
}

void objSubwayHobo::draw() {
    drawFigureOnLegs(*this, sprZazedLegs, legindex, image_angle);
    // The weathercock is a separate sprite drawn over him with his own frame number, so it keeps
    // time with his hands, also when the pose runs backwards.
    if (sprite_index == sprHoboPutOnMask)
        drawSprite(sprPutOnRooster, image_index, position(), look());
    else if (sprite_index == sprHoboTakeOffMask)
        drawSprite(sprTakeOffRooster, image_index, position(), look());
}

// ---- The riders ----

void objWriterSubway::create() {
    takePose(*this, sprWriterSubway);
}

/// The car fills the screen; the view stays on it however the car shakes.
void objWriterSubway::step() {
    view.x = 0;
    view.y = 0;
    scrLimitView();
}

void objWriterSubway::draw() {
    drawFigure(*this);
}

void objBoy2Subway::create() {
    takePose(*this, sprBoy2Subway);
}

void objBoy2Subway::draw() {
    drawFigure(*this);
}

REGISTER_KINDS(objTrain, objSubwayHobo, objWriterSubway, objBoy2Subway);

} // namespace palmora
