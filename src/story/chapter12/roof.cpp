#include "story/chapter12/roof.hpp"

#include "assets/figures.hpp"
#include "assets/portraits.hpp"
#include "assets/songs.hpp"
#include "assets/sounds.hpp"
#include "combat/blood.hpp"
#include "combat/launch.hpp"
#include "frame/camera.hpp"
#include "frame/geometry.hpp"
#include "frame/sound.hpp"
#include "player/partner.hpp"
#include "runtime/assets.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"
#include "world/door.hpp"

#include <cmath>

namespace palmora {
namespace {

constexpr double parapet = 435;       ///< Where both walks to the edge end.
constexpr double playerLane = 300;    ///< The player keeps within a pixel of it.
constexpr double partnerLane = 240;   ///< And the partner within a pixel of his.
constexpr double pastTheDoor = 8;     ///< How far right of the stairwell door both must be before it starts.
constexpr Point sonComesOut{-12, 16}; ///< From the door.
constexpr double sonStepsOut = 32;    ///< He walks this far right of the door before he turns.
constexpr double muzzleReach = 20;
constexpr double bulletSpeed = 12;
constexpr double turnRate = 5;
constexpr double viewAheadOfSon = 96;
constexpr int lastLookSteps = 30; ///< The player turns away for this long before the son's last words.
constexpr double lookAway = 175;
constexpr int driftBeforePan = 120;  ///< Steps of the closing drift before the view starts moving off.
constexpr double fadeStretch = 14.5; ///< Added to the fade each step: the room changes some 360 steps on.
constexpr Song scoreSong = musScoreScreen;

objEditorDoorV* stairwellDoor() {
    return first<objEditorDoorV>();
}

/// One step of the walk to the parapet, along a lane: answers whether he moved.
bool stepToParapet(Instance& walker, double& facing, double lane) {
    bool moved = false;
    if (walker.x < parapet) {
        facing = 0;
        walker.x += 2;
        moved = true;
    }
    if (walker.y > lane + 1) {
        facing = 45;
        walker.y -= 1;
        moved = true;
    } else if (walker.y < lane - 1) {
        facing = -45;
        walker.y += 1;
        moved = true;
    }
    return moved;
}

/// Whether the angle points exactly along the direction, whichever turn of the circle either is written in.
bool pointsExactlyAt(double angle, double direction) {
    return std::abs(std::remainder(angle - direction, 360.0)) < 1e-5;
}

void advanceTo(Instance& figure, double rate) {
    const double last = frameCount(figure.sprite_index) - 1;
    figure.image_index = min(figure.image_index + rate, last);
}

bool atLastFrame(const Instance& figure) {
    return figure.image_index >= frameCount(figure.sprite_index) - 1 - 1e-5;
}

/// A shot from the son's revolver along his angle.
void fireFrom(objSonRoof& son) {
    sound_play(sndMagnum);
    launchFacing(kindOf<objEBullet>, son.position() + polar(muzzleReach, son.image_angle), son.image_angle,
                 bulletSpeed);
    son.sprite_index = sprSonAttackMagnum;
    son.image_index = 0;
}

} // namespace

// ---- The figures ----

const Traits objSwanRoof::traits{.sprite = sprSwan2WalkUnarmed, .depth = -1};

void objSwanRoof::draw() {
    if (sprite_index == sprSwan2WalkUnarmed)
        drawFigureOnLegs(*this, sprSwanLegs, image_index * 2, image_angle);
    else
        drawFigure(*this);
}

/// Only the first bullet counts; the body lets the rest fly on.
void objSwanRoof::shot(Instance& bullet) {
    if (dead)
        return;
    dead = true;
    sprite_index = sprSwan2Dead;
    image_index = randomIndex(frameCount(sprSwan2Dead));
    image_angle = bullet.direction;
    direction = bullet.direction;
    speed = 1.5;
    friction = 0.1;
    scrMeleeBlood(position());
    bullet.destroy();
}

const Traits objSonRoof::traits{.sprite = sprSonWalkMagnum, .depth = -1};

void objSonRoof::draw() {
    if (sprite_index == sprSonWalkMagnum || sprite_index == sprSonWalkRoofLSD)
        drawFigureOnLegs(*this, sprEMafiaLegs, image_index * 2, image_angle);
    else
        drawFigure(*this);
}

// ---- The director ----

void objDeathWishRoof::step() {
    fadeForTheSon();
    switch (state) {
    case State::WaitForBoth: return waitForBoth();
    case State::WalkToEdge: return walkToEdge();
    case State::RaiseWalkie: return raiseWalkie();
    case State::SonEnters: return sonEnters();
    case State::SonFired: return sonFired();
    case State::TurnToBody: return turnToBody();
    case State::SonTurns: return sonTurns();
    case State::LastWords: return lastWords();
    case State::Volley: return volley();
    case State::Leave: return leave();
    case State::Drift: return closingDrift();
    default: return report();
    }
}

/// Nothing happens until both swans have come out past the stairwell door: the player alone starts nothing.
void objDeathWishRoof::waitForBoth() {
    objEditorDoorV* door = stairwellDoor();
    objPlayer* player = livingPlayer();
    objPlayerSwanGun* partner = first<objPlayerSwanGun>();
    if (!door || !player || !partner)
        return;
    if (player->x <= door->x + pastTheDoor || partner->x <= door->x + pastTheDoor)
        return;
    lockPlayer();
    player->dir = 0;
    auto& figure = spawn<objSwanRoof>(partner->position());
    figure.sprite_index = partner->sprite_index;
    figure.image_index = partner->image_index;
    figure.image_angle = partner->dir;
    partner->destroy();
    state = State::WalkToEdge;
}

void objDeathWishRoof::walkToEdge() {
    objPlayer* player = livingPlayer();
    objSwanRoof* figure = first<objSwanRoof>();
    if (!player || !figure)
        return;
    lockPlayer();
    if (stepToParapet(*player, player->dir, playerLane)) {
        player->legindex += 0.25;
        player->image_index += 0.15;
    }
    double angle = figure->image_angle;
    if (stepToParapet(*figure, angle, partnerLane))
        figure->image_index += 0.15;
    figure->image_angle = angle;
    pan({player->x, (player->y + figure->y) / 2});
    if (player->x >= parapet && figure->x >= parapet) {
        takePose(*figure, sprSwanWalkie);
        state = State::RaiseWalkie;
    }
}

void objDeathWishRoof::raiseWalkie() {
    objSwanRoof* figure = first<objSwanRoof>();
    if (!figure)
        return;
    figure->image_index += 0.1;
    if (figure->image_index >= 7 - 1e-5) {
        scrGetMessage(*this, 0);
        state = State::Report;
    }
}

/// The report: between messages the partner keys the walkie-talkie again.
void objDeathWishRoof::report() {
    objSwanRoof* figure = first<objSwanRoof>();
    if (!figure)
        return;
    if (isTalking())
        return panToSpeaker();
    if (figure->image_index < 12 - 1e-5) {
        figure->image_index = min(figure->image_index + 0.1, 12.0);
        return;
    }
    const int number = static_cast<int>(state) - 2;
    scrGetMessage(*this, number);
    state = static_cast<State>(static_cast<int>(state) + 1);
}

/// Out of the stairwell behind them; both turn to look, and he shoots the partner.
void objDeathWishRoof::sonEnters() {
    if (isTalking())
        return panToSpeaker();
    objEditorDoorV* door = stairwellDoor();
    objSwanRoof* figure = first<objSwanRoof>();
    if (!door || !figure)
        return;
    objSonRoof* son = first<objSonRoof>();
    if (!son)
        son = &spawn<objSonRoof>(door->position() + sonComesOut);
    if (objPlayer* player = livingPlayer())
        player->dir = scrRotate(player->dir, 180, turnRate);
    figure->image_angle = scrRotate(figure->image_angle, 180, turnRate);
    pan(son->position() + Point{viewAheadOfSon, 0});
    if (son->x < door->x + sonStepsOut) {
        son->x += 1;
        son->image_index += 0.1;
        return;
    }
    son->image_index = 0;
    const double aim = directionTo(son->position(), figure->position());
    son->image_angle = scrRotate(son->image_angle, aim, turnRate);
    if (pointsExactlyAt(son->image_angle, aim)) {
        fireFrom(*son);
        state = State::SonFired;
    }
}

void objDeathWishRoof::sonFired() {
    objSonRoof* son = first<objSonRoof>();
    if (!son)
        return;
    advanceTo(*son, 0.25);
    if (atLastFrame(*son)) {
        takePose(*son, sprSonMagnumSwanLSD);
        wait = 40;
        state = State::TurnToBody;
    }
}

void objDeathWishRoof::turnToBody() {
    objPlayer* player = livingPlayer();
    objSwanRoof* figure = first<objSwanRoof>();
    if (player && figure)
        player->dir = scrRotate(player->dir, directionTo(player->position(), figure->position()), turnRate);
    if (player)
        pan(player->position());
    if (countDown(wait)) {
        scrGetMessage(*this, 6);
        wait = lastLookSteps;
        state = State::SonTurns;
    }
}

/// He finishes with the revolver and turns it on the player, who looks away.
void objDeathWishRoof::sonTurns() {
    if (isTalking())
        return;
    objSonRoof* son = first<objSonRoof>();
    objPlayer* player = livingPlayer();
    if (!son || !player)
        return;
    pan(son->position() + Point{viewAheadOfSon, 0});
    if (!atLastFrame(*son))
        return advanceTo(*son, 0.15);
    const double aim = directionTo(son->position(), player->position());
    son->image_angle = scrRotate(son->image_angle, aim, turnRate);
    if (!pointsExactlyAt(son->image_angle, aim))
        return;
    player->dir = scrRotate(player->dir, lookAway, 10);
    if (countDown(wait)) {
        scrGetMessage(*this, 7);
        state = State::LastWords;
    }
}

/// Two rounds together. A volley counts as one hit, and one hit only wounds a mascot, so he is left nothing to spare.
void objDeathWishRoof::lastWords() {
    if (isTalking())
        return;
    objSonRoof* son = first<objSonRoof>();
    if (!son)
        return;
    for (objPlayer& player : all<objPlayer>())
        player.energie = 0;
    fireFrom(*son);
    launchFacing(kindOf<objEBullet>, son->position() + polar(muzzleReach, son->image_angle), son->image_angle,
                 bulletSpeed);
    wait = 60;
    state = State::Volley;
}

void objDeathWishRoof::volley() {
    objSonRoof* son = first<objSonRoof>();
    if (!son)
        return;
    if (!atLastFrame(*son))
        return advanceTo(*son, 0.25);
    pan(playerPosition());
    if (!countDown(wait))
        return;
    takePose(*son, sprSonWalkRoofLSD);
    son->image_angle = 0;
    Instance& revolver = launchFacing(kindOf<objMagnum>, son->position() + Point{12, 8}, -45, 1.5);
    revolver.friction = 0.15;
    state = State::Leave;
}

/// The score screen's song starts silent under the fade, and plays on into it.
void objDeathWishRoof::leave() {
    scrStopSong();
    scrPlaySong(scoreSong);
    vol = 0;
    scrSongVolume(vol);
    if (objEffector* controller = effector()) {
        controller->fade = controller->next = true;
        controller->newsong = false;
        controller->nextroom = rmScore;
    }
    global.level = rmFansLevel5Outro;
    wait = driftBeforePan;
    state = State::Drift;
}

/// He walks slowly off to the right while the view slides away from the bodies, faster and faster.
void objDeathWishRoof::closingDrift() {
    if (objSonRoof* son = first<objSonRoof>()) {
        son->x += 0.5;
        son->image_index += 0.1;
    }
    if (countDown(wait)) {
        viewspeed += 0.01;
        if (viewspeed > 0)
            view.x += viewspeed;
    }
    vol = vol < 0.997 ? vol + 0.003 : 1;
    scrSongVolume(vol);
    slowFadeOut(fadeStretch);
}

// ---- Camera and music ----

/// A twentieth of the way there, remembering how far that moved the view.
void objDeathWishRoof::pan(Point target) {
    const double before = view.x;
    scrCameraPan(*this, target);
    viewspeed = view.x - before;
}

void objDeathWishRoof::panToSpeaker() {
    if (isSpeaking(sprMaskSwan2)) {
        if (objSwanRoof* figure = first<objSwanRoof>())
            pan(figure->position());
    } else if (isSpeaking(sprMaskSwan1)) {
        if (objPlayer* player = livingPlayer())
            pan(player->position());
    }
}

/// From the son's first step out of the door the chapter's song dies away.
void objDeathWishRoof::fadeForTheSon() {
    if (!exists<objSonRoof>() || state >= State::Leave)
        return;
    if (vol > 0)
        vol = max(vol - 0.005, 0.0);
    scrSongVolume(vol);
}

REGISTER_KINDS(objDeathWishRoof, objSwanRoof, objSonRoof);

} // namespace palmora
