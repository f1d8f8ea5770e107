#include "story/chapter25/bear.hpp"

#include "assets/figures.hpp"
#include "assets/player.hpp"
#include "assets/sounds.hpp"
#include "combat/blood.hpp"
#include "combat/melee.hpp"
#include "enemies/corpse.hpp"
#include "enemies/pursuit.hpp"
#include "frame/camera.hpp"
#include "frame/geometry.hpp"
#include "frame/globals.hpp"
#include "frame/sound.hpp"
#include "player/death.hpp"
#include "story/scene.hpp"
#include "world/door.hpp"

// The bear's den. The son comes in behind it while it feeds; the doors swing shut at his back, it rises and roars, and
// then there is one way out of the room: a blow struck as it charges.

namespace palmora {

namespace {

constexpr double threshold = 224; ///< The scene starts once he is past this,
constexpr double mark = 248;      ///< and walks him in as far as this.
constexpr double walkIn = 2;
constexpr double doorTurn = 10;

constexpr double risenFrame = 4;
constexpr double riseRate = 0.2;
constexpr double shakePerFrame = 2;
constexpr double riseShift = 17; ///< The eating figure's hips lie this far behind its origin.

constexpr double chargeRange = 96;
constexpr double walkGain = 0.15, walkSpeed = 1, walkStride = 0.15;
constexpr double runGain = 0.5, runSpeed = 4, runStride = 0.1;
constexpr double blowReach = 12;

void lockDoors(bool locked) {
    for (objEditorDoorV& door : all<objEditorDoorV>())
        door.solid = locked;
}

} // namespace

const Traits objBearBoss::traits{.sprite = sprBearBossEat};

void objBearBoss::create() {
    image_speed = 0.1;
    if (objPlayer* son = first<objPlayer>())
        son->sprite_index = sprSonWalkUnarmed;
}

void objBearBoss::step() {
    if (state == State::Intro)
        intro();
    else
        fight();
}

void objBearBoss::intro() {
    const objPlayer* son = livingPlayer();
    if (!son || son->x <= threshold)
        return;
    lockPlayerFacing(0);
    if (walkSonIn()) {
        for (objEditorDoorV& door : all<objEditorDoorV>())
            door.image_angle = scrRotate(door.image_angle, 0, doorTurn);
        lockDoors(true);
    }
    if (wait > 0) {
        --wait;
        wait2 = 120;
    }
    if (wait == 0)
        rise();
    scrCameraPan(*this, position());
}

bool objBearBoss::walkSonIn() {
    objPlayer& son = *livingPlayer();
    if (son.x >= mark) {
        son.legindex = 0;
        return true;
    }
    son.x += walkIn;
    son.legindex += 0.3;
    son.image_index += 0.15;
    return false;
}

/// It finishes its meal, rears up with a roar, and stands shaking the room before it comes for him.
void objBearBoss::rise() {
    global.shake = image_index * shakePerFrame;
    if (sprite_index == sprBearBossEat) {
        sprite_index = sprBearBossRise;
        image_index = 0;
        image_speed = 0;
        x -= riseShift;
        sound_play(sndBearRoar);
    }
    if (wait2 > 0) {
        if (below(image_index, risenFrame))
            image_index = min(image_index + riseRate, risenFrame);
        else
            --wait2;
    }
    if (wait2 == 0) {
        sprite_index = sprBearBossWalk;
        state = State::Fight;
        releasePlayer();
    }
}

void objBearBoss::fight() {
    const objPlayer* son = livingPlayer();
    if (!son) {
        brake(*this);
        return;
    }
    if (distance(position(), son->position()) > chargeRange && sprite_index == sprBearBossWalk)
        walk(*son);
    else
        charge(*son);
}

/// Unhurried, while he is still across the room.
void objBearBoss::walk(const Instance& son) {
    accelerateToward(*this, son.position(), walkGain, walkSpeed);
    image_speed = speed * walkStride;
    image_angle = direction;
}

/// Once it has started its run it never slows to a walk again. A blow that meets it on the way kills it; its touch
/// kills him, and the blow wins when both come in the same step.
void objBearBoss::charge(const Instance& son) {
    if (sprite_index == sprBearBossWalk) {
        sprite_index = sprBearBossRun;
        image_index = 1;
    }
    accelerateToward(*this, son.position(), runGain, runSpeed);
    image_angle = direction;
    image_speed = speed * runStride;

    const auto& player = static_cast<const objPlayer&>(son);
    if (scrIsAttacking(player.sprite_index) && overlaps(son, position() - polar(blowReach, player.dir)))
        die(son);
    else if (overlaps(son))
        bite();
}

void objBearBoss::die(const Instance& son) {
    objDeadBody& body = spawn<objDeadBody>(position());
    body.sprite_index = sprBearBossDead;
    body.setMotion(directionTo(son.position(), position()), 2 + random(1));
    body.image_angle = body.direction;
    body.friction = 0.15;
    lockDoors(false);
    scrMeleeBlood(position());
    scrMeleeBlood(position());
    sound_play(sndHit);
    sound_play(sndPunch);
    destroy();
}

/// The body that takes the son's place draws the bear feeding over it.
void objBearBoss::bite() {
    maulPlayer(kindOf<objPlayerDieBear>, direction);
    sound_play(sndBearEat);
    destroy();
}

void objBearBoss::draw() {
    Look body = look();
    body.angle = direction;
    drawSprite(sprite_index, image_index, position() + Point{1, 1}, body.shadow());
    drawSprite(sprite_index, image_index, position(), body);
}

REGISTER_KINDS(objBoss, objBearBoss);

} // namespace palmora
