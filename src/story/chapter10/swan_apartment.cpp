#include "assets/chapter10.hpp"
#include "assets/figures.hpp"
#include "assets/sounds.hpp"
#include "frame/camera.hpp"
#include "frame/globals.hpp"
#include "frame/sound.hpp"
#include "player/player.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"
#include "world/door.hpp"

#include "story/chapter10/swan_apartment.hpp"

// The detective knocks at the twins' flat while Ash is still in her robe. She has the yesterday's clothes out of
// sight and herself dressed before she lets him in; after the talk he walks back to his car.

namespace palmora {
namespace {

constexpr Point knockSpot{400, 112};
constexpr double knockReach = 12;
constexpr double doorwayReach = 32; ///< How far he steps up to the door to knock.
constexpr double knockRate = 0.2;
constexpr double lastKnockFrame = 23;
constexpr double speakingDistance = 40;
constexpr Point detectiveInside{460, 204};
constexpr double frontDoorRow = 96;
constexpr double frontDoorsFrom = 360;
constexpr double doorAjar = -30;
constexpr Box livingRoom{384, 160, 512, 288};
constexpr double hidingRate = 0.2;
constexpr double slideSpeed = 2;
constexpr int slideSteps = 10;
constexpr double markerRate = 6;
constexpr double litterDepth = 2;

/// The sprite in black under the thing, and the thing bobbing above it once the scene offers it.
void drawLyingAbout(const Instance& thing, double& phase, bool onOffer, Way way, Point marker) {
    thing.drawShadow({});
    drawSprite(thing.sprite_index, thing.image_index, thing.position() - Point{0, 1 + dsin(phase / 2)}, thing.look());
    if (onOffer)
        drawMarker(way, thing.position() + marker, phase, markerRate);
}

} // namespace

void objSwanTowel::create() {
    takePose(*this, sprSwan1WalkTowel);
}

void objSwanTowel::draw() {
    drawFigure(*this);
}

void objSwanClothes::create() {
    sprite_index = sprSwanClothes;
    image_speed = 0;
    depth = litterDepth;
    image_angle = random(360);
}

void objSwanClothes::keyPressed(Key key) {
    objPlayer* ash = livingPlayer();
    if (!on || !ash || !isOneOf(key, Key::MouseLeft, Key::MouseRight))
        return;
    if (!overlaps(*ash) || speed != 0 || !ash->active)
        return;
    setMotion(180, slideSpeed);
    alarm[0] = slideSteps;
    ash->setControlled(false);
    ash->dir = 270;
    ash->left = 1;
    ash->sprite_index = sprSwan1HideClothes;
    ash->image_index = 0;
    ash->image_speed = 0;
    ash->legindex = 0;
}

void objSwanClothes::draw() {
    drawLyingAbout(*this, dir, on, Way::Left, {18, 0});
}

void objSwanOutfit::create() {
    sprite_index = sprSwanOutfit;
    image_speed = 0;
    depth = litterDepth;
}

/// The outfit does not wait for her to have finished tidying.
void objSwanOutfit::keyPressed(Key key) {
    objPlayer* ash = livingPlayer();
    if (!on || !ash || !isOneOf(key, Key::MouseLeft, Key::MouseRight) || !overlaps(*ash))
        return;
    sound_play(sndPickUpWeapon);
    ash->sprite_index = sprSwan1WalkCasual;
    destroy();
}

void objSwanOutfit::draw() {
    drawLyingAbout(*this, dir, on, Way::Up, {0, 18});
}

void objSwanAparment::step() {
    playHiding();
    const int stage = static_cast<int>(state);
    if (state == State::Waiting)
        knock();
    else if (state == State::Knocking)
        hand();
    else if (stage < static_cast<int>(State::Tidying))
        firstTalk(stage - 2);
    else if (state == State::Tidying)
        tidy();
    else if (state == State::Dressing)
        openUp();
    else if (stage < static_cast<int>(State::Leaving))
        secondTalk(stage - secondTalkOffset);
    else if (state == State::Leaving)
        handBack();
}

/// While she shoves something away, the scene plays her arms and gives her back her feet on the last frame.
void objSwanAparment::playHiding() {
    objPlayer* ash = livingPlayer();
    if (!ash || ash->sprite_index != sprSwan1HideClothes)
        return;
    ash->image_index += hidingRate;
    if (!atLeast(ash->image_index, frameCount(sprSwan1HideClothes) - 1))
        return;
    ash->sprite_index = sprSwan1WalkTowel;
    ash->image_index = 0;
    ash->setControlled(true);
}

void objSwanAparment::knock() {
    if (!isPlayerWithin(knockReach, knockSpot))
        return;
    objPlayer& cop = *livingPlayer();
    lockPlayer();
    cop.dir = 180;
    cop.sprite_index = sprCopKnock;
    cop.image_index = 0;
    cop.image_speed = 0;
    cop.moveTo({cop.x, knockSpot.y});
    cop.moveToContact(180, doorwayReach);
    state = State::Knocking;
}

/// Once he has knocked, Ash has the scene.
void objSwanAparment::hand() {
    objPlayer* cop = livingPlayer();
    if (!cop)
        return;
    cop->image_index = std::min(cop->image_index + knockRate, lastKnockFrame);
    if (!atLeast(cop->image_index, lastKnockFrame))
        return;
    Instance& waiting = spawn(kindOf<objNPC>, cop->position());
    waiting.sprite_index = sprCopWalkUnarmed;
    waiting.image_angle = cop->dir;
    waiting.image_speed = 0;
    cop->destroy();
    for (objSwanTowel& robe : all<objSwanTowel>()) {
        objPlayer& ash = *spawn(kindOf<objPlayerSwan1>, robe.position()).as<objPlayer>();
        ash.sprite_index = sprSwan1WalkTowel;
        ash.dir = robe.image_angle;
        robe.destroy();
    }
    state = State::FirstTalk;
}

/// Through the door, with the chain on.
void objSwanAparment::firstTalk(int next) {
    const Instance* detective = first<objNPC>();
    if (!detective || !isPlayerWithin(speakingDistance, detective->position()))
        return;
    lockPlayerFacing(detective->position());
    talkThrough(*this, next, firstTalkEnd);
    state = static_cast<State>(next + 2);
}

/// Hands her back to the player between messages. The outfit is offered only once the floor is clear, and only
/// after she has been let go: with nothing to hide the talk could still be open.
void objSwanAparment::tidy() {
    const bool quiet = !isTalking();
    if (quiet)
        releasePlayer();
    if (exists<objSwanClothes>()) {
        for (objSwanClothes& clothes : all<objSwanClothes>())
            clothes.on = true;
        return;
    }
    if (!quiet)
        return;
    for (objSwanOutfit& outfit : all<objSwanOutfit>())
        outfit.on = true;
    state = State::Dressing;
}

/// Dressed: the door opens and he is already inside.
void objSwanAparment::openUp() {
    if (exists<objSwanOutfit>())
        return;
    if (Instance* detective = first<objNPC>()) {
        detective->moveTo(detectiveInside);
        detective->image_angle = 90;
    }
    for (objEditorDoorV& door : all<objEditorDoorV>()) {
        door.solid = false;
        if (door.y == frontDoorRow && door.x > frontDoorsFrom)
            door.image_angle = doorAjar;
    }
    state = State::SecondTalk;
}

void objSwanAparment::secondTalk(int next) {
    const Instance* detective = first<objNPC>();
    objPlayer* ash = livingPlayer();
    if (!detective || !ash || !isPlayerInside(livingRoom))
        return;
    lockPlayer();
    ash->legindex = 0;
    ash->dir = directionTo(ash->position(), detective->position());
    scrCameraPan(*this, {(ash->x + detective->x + 64) / 2, (ash->y + detective->y) / 2});
    talkThrough(*this, next, secondTalkEnd);
    state = static_cast<State>(next + secondTalkOffset);
}

/// He goes; she stays where she stood.
void objSwanAparment::handBack() {
    if (isTalking() || !livingPlayer())
        return;
    global.done = true;
    replacePlayerBy(kindOf<objNPC>);
    for (objNPC& figure : all<objNPC>()) {
        if (figure.sprite_index != sprCopWalkUnarmed)
            continue;
        objPlayer& cop = *spawn(kindOf<objCop>, figure.position()).as<objPlayer>();
        cop.dir = figure.image_angle;
        figure.destroy();
    }
    state = State::Done;
}

REGISTER_KINDS(objSwanAparment, objSwanTowel, objSwanClothes, objSwanOutfit);

} // namespace palmora
