#include "assets/chapter25.hpp"
#include "assets/figures.hpp"
#include "assets/sounds.hpp"
#include "combat/blood.hpp"
#include "combat/launch.hpp"
#include "combat/melee.hpp"
#include "enemies/pursuit.hpp"
#include "frame/globals.hpp"
#include "frame/sound.hpp"
#include "player/death.hpp"
#include "player/hands.hpp"
#include "story/chapter25/swan.hpp"

#include <cmath>

// The swan's two heads. The chainsaw head hunts the son down to the line at y 384, saws, and then rests with its guard
// open: that is the moment for the axe. The gun head keeps its beak shut while the other lives, fires back after each
// saw and sprays the son if he climbs above the body's line; alone, it opens to fire and rests open after.

namespace palmora {

namespace {

constexpr double popInScale = 1.5;
constexpr double blowScale = 1.25; ///< The axe reaches a little beyond the head's outline.
constexpr double roarTop = 3;
constexpr double roarRate = 0.15;
constexpr double roarShake = 2.5;
constexpr double dyingLastFrame = 4;
constexpr double dyingRate = 0.15;
constexpr double deadFriction = 0.15;
constexpr int brainChunks = 12;
constexpr double openFrame = 10; ///< From this frame on the attack poses are open.

constexpr double swayBase = 10, swayPerSpeed = 10;

// The chainsaw head.
constexpr double sawLine = 384; ///< It comes no lower, and saws where it is once there.
constexpr double sawReach = 48;
constexpr double chaseGain = 0.5, chaseSpeed = 4;
constexpr double sawRate = 0.2;
constexpr double sawFromFrame = 4, sawToFrame = 7;
constexpr double sawAhead = 8;
constexpr double sawFriction = 0.5;
constexpr int restAfterSaw = 60;
constexpr int pauseBeforeReturn = 15;
constexpr int stepsToNextChase = 200;
constexpr int gunAnswersAfter = 100;
constexpr double restSpread = 20;
constexpr double orbitRadius = 16;
constexpr double returnGain = 0.15, returnSpeed = 2;
constexpr double idleFrameSpeed = 0.15;

// The gun head.
constexpr Colour icyFeathers{185, 225, 255}; ///< So that the two heads differ at a glance.
constexpr double gunRoarFrameSpeed = 0.2;
constexpr double sprayLine = 64; ///< Below the body: above this the son is sprayed.
constexpr double sprayRate = 0.2, sprayFrame = 5;
constexpr int sprayReload = 3;
constexpr double sprayFan = 15;
constexpr double sprayBulletSpeed = 8;
constexpr double attackRate = 0.15;
constexpr int openRest = 120;
constexpr int ownAttackInterval = 200;
constexpr double aimedFrom = 4, aimedTo = 6;
constexpr int aimedReload = 5;
constexpr double aimedBulletSpeed = 5;
constexpr double muzzleAhead = 24;
constexpr double driftGain = 0.25, driftSpeed = 2, driftReach = 48;
constexpr double settleFriction = 0.25;

const objSwanBossBody* swanBody() {
    return first<objSwanBossBody>();
}

bool isRoaring() {
    const objSwanBossBody* body = swanBody();
    return body && body->state == objSwanBossBody::State::Roaring;
}

bool chainsawHeadIsDead() {
    const objSwanChainsawHead* head = first<objSwanChainsawHead>();
    return !head || head->dead;
}

} // namespace

// ---- Both heads ----

void SwanHead::create() {
    setScale(popInScale);
    image_speed = 0;
}

bool SwanHead::commonStep() {
    if (dead) {
        lieDead();
        return false;
    }
    image_angle = directionTo(position(), playerPosition());
    if (sprite_index == sprSwanHeadRoar)
        return roar();
    const objPlayer* son = livingPlayer();
    if (son && scrIsAttacking(son->sprite_index)) {
        const double xscale = image_xscale, yscale = image_yscale;
        setScale(blowScale);
        const bool struck = overlaps(*son);
        image_xscale = xscale;
        image_yscale = yscale;
        if (struck && isOpen())
            takeBlow(*son);
    }
    return !dead;
}

/// It slides to a stop where the blow threw it, and blocks the way once the son has stepped off it.
void SwanHead::lieDead() {
    image_index = min(image_index + dyingRate, dyingLastFrame);
    image_speed = 0;
    friction = deadFriction;
    const objPlayer* son = livingPlayer();
    if (!solid && !(son && overlaps(*son)))
        solid = true;
}

/// It rears while the body roars, and sinks back into its moving pose once the fight is on.
bool SwanHead::roar() {
    const bool chainsaw = is<objSwanChainsawHead>();
    if (isRoaring()) {
        image_index = min(image_index + roarRate, roarTop);
    } else if (image_index > 0) {
        image_index = max(0, image_index - roarRate);
    } else {
        sprite_index = sprSwanChainsawHeadMove;
        blink = 0;
        image_speed = chainsaw ? 0.25 : gunRoarFrameSpeed;
    }
    if (chainsaw) {
        global.shake = image_index * roarShake;
        targetx = x;
        targety = y;
    }
    return false;
}

void SwanHead::takeBlow(const Instance& son) {
    sound_play(sndSwanDie);
    scrMeleeBlood(position());
    scrMeleeBlood(position());
    global.shake = 8;
    sprite_index = sprSwanHeadDie;
    image_index = 0;
    image_speed = 0;
    setMotion(directionTo(son.position(), position()), 2);
    friction = deadFriction;
    dead = true;
    const Point split = position() + polar(4, image_angle - 45);
    for (int i = 0; i < brainChunks; ++i)
        launch(kindOf<objSwanBrainChunk>, around(split, 2), image_angle + brainSpill(), random(5));
}

void SwanHead::swayNeck() {
    const double target = swayBase + speed * swayPerSpeed;
    if (abs(sway - target) > 1)
        sway += sign(target - sway);
}

// ---- The chainsaw head ----

const Traits objSwanChainsawHead::traits{.sprite = sprSwanHeadRoar, .depth = -1};

void objSwanChainsawHead::create() {
    Base::create();
    attack = Attack::Chase;
    blink = 8;
    wait = restAfterSaw;
    wait2 = pauseBeforeReturn;
}

Point objSwanChainsawHead::anchorOn(const Instance& body) const {
    return body.position() + Point{swanNeckSpread, 0};
}

bool objSwanChainsawHead::isOpen() const {
    return sprite_index == sprSwanChainsawHeadAttack && !below(image_index, openFrame);
}

double objSwanChainsawHead::brainSpill() const {
    return 170 + random(45);
}

void objSwanChainsawHead::timer(int) {
    if (sprite_index == sprSwanChainsawHeadMove)
        attack = Attack::Chase;
}

void objSwanChainsawHead::step() {
    if (!commonStep())
        return;
    const objSwanBossBody* body = swanBody();
    if (body && body->state == objSwanBossBody::State::Roaring)
        moveTo(anchorOn(*body));
    objPlayer* son = livingPlayer();
    if (!son)
        attack = Attack::Rest;
    switch (attack) {
    case Attack::Chase: chase(*son); break;
    case Attack::Saw: saw(); break;
    case Attack::Rest: rest(); break;
    }
    swayNeck();
}

/// Straight at him, until it is close enough or has come down to its line; then it brakes hard and starts the saw.
void objSwanChainsawHead::chase(const Instance& son) {
    if (distance(position(), son.position()) > sawReach && y < sawLine) {
        accelerateToward(*this, son.position(), chaseGain, chaseSpeed);
        friction = 0;
        return;
    }
    if (friction == 0) {
        sound_play(sndLSDSwanChainsaw);
        sprite_index = sprSwanChainsawHeadAttack;
        image_index = 0;
        image_speed = 0;
    }
    friction = sawFriction;
    attack = Attack::Saw;
}

/// The blade winds up for four frames before it cuts, and cuts until the seventh. Then the head hangs open.
void objSwanChainsawHead::saw() {
    if (below(image_index, openFrame))
        image_index = min(image_index + sawRate, openFrame);
    objPlayer* son = livingPlayer();
    const bool cutting = !below(image_index, sawFromFrame) && !below(sawToFrame, image_index);
    if (son && cutting && overlaps(*son, position() + polar(sawAhead, image_angle)))
        cutDown(*son);
    if (below(image_index, openFrame))
        return;
    attack = Attack::Rest;
    alarm[0] = stepsToNextChase;
    if (objSwanGunHead* gun = first<objSwanGunHead>())
        gun->alarm[0] = gunAnswersAfter;
    if (const objSwanBossBody* body = swanBody()) {
        targetx = body->x + swanNeckSpread + random(-restSpread, restSpread);
        targety = body->y + random(-restSpread, restSpread);
    }
    wait = restAfterSaw;
    image_speed = 0;
    image_index = frameCount(sprSwanChainsawHeadAttack) - 1;
}

/// It hangs open where it sawed, then shuts, blinks and drifts back to circle its resting place until the next chase.
void objSwanChainsawHead::rest() {
    if (wait > 0) {
        --wait;
        wait2 = pauseBeforeReturn;
        return;
    }
    if (sprite_index == sprSwanChainsawHeadAttack)
        blink = 0;
    sprite_index = sprSwanChainsawHeadMove;
    image_speed = idleFrameSpeed;
    if (wait2 > 0) {
        --wait2;
        return;
    }
    const Point orbit{targetx + orbitRadius * dcos(2 * dir), targety - orbitRadius * dsin(2 * dir)};
    if (position() == orbit) {
        friction = settleFriction;
        return;
    }
    accelerateToward(*this, orbit, returnGain, returnSpeed);
    friction = 0;
}

/// The saw takes him in two. His halves fly apart from the blade.
void objSwanChainsawHead::cutDown(objPlayer& son) {
    sound_play(sndHit);
    sound_play(sndPunch);
    const auto awayFromTheBlade = [&] { return directionTo(position(), son.position()) - 5 + random(10); };
    const auto throwHalf = [&](Instance& half, int frame, double heading, double pace) {
        half.setMotion(heading, pace);
        half.friction = 0.15;
        half.sprite_index = sprSonDeadChainsaw;
        half.image_index = frame;
        half.image_speed = 0;
        half.alarm[0] = 6;
        half.image_angle = heading - 180;
    };
    throwHalf(spawn<objPlayerDead>(son.position()), 0, awayFromTheBlade(), 3 + random(1));
    throwHalf(spawn(kindOf<objBodyPiece>, son.position()), 1, awayFromTheBlade(), 1 + random(1));
    wait = restAfterSaw;
    scrDropWeapon(son);
    scrMeleeBlood(son.position());
    son.destroy();
}

// ---- The gun head ----

const Traits objSwanGunHead::traits{.sprite = sprSwanHeadRoar, .depth = -1};

void objSwanGunHead::create() {
    Base::create();
    image_blend = icyFeathers;
    dir = random(1000);
    blink = 0;
    targetx = random(roomWidth());
    targety = random(0.4 * roomHeight());
    reload = 0;
    reload2 = 100;
    wait = 0;
}

Point objSwanGunHead::anchorOn(const Instance& body) const {
    return body.position() - Point{swanNeckSpread, 0};
}

bool objSwanGunHead::isOpen() const {
    return sprite_index == sprSwanGunHeadAttack && !below(image_index, openFrame);
}

double objSwanGunHead::brainSpill() const {
    return 190 - random(45);
}

/// The other head has sawed: it fires back, shut while the other lives and open once it is alone.
void objSwanGunHead::timer(int) {
    if (dead)
        return;
    sprite_index = chainsawHeadIsDead() ? sprSwanGunHeadAttack : sprSwanGunHeadAttackInvincible;
    image_index = 0;
    image_speed = 0;
}

void objSwanGunHead::step() {
    if (!commonStep())
        return;
    const objSwanBossBody* body = swanBody();
    if (chainsawHeadIsDead() && sprite_index == sprSwanChainsawHeadMove && wait == 0 && --reload2 <= 0) {
        sprite_index = sprSwanGunHeadAttack;
        image_index = 0;
        image_speed = 0;
        reload2 = ownAttackInterval;
    }
    if (body && spray(*body))
        return;
    if (body && body->state == objSwanBossBody::State::Roaring)
        moveTo(anchorOn(*body));
    if (sprite_index == sprSwanGunHeadAttack)
        attackOpen();
    else if (sprite_index == sprSwanGunHeadAttackInvincible)
        attackClosed();
    if (body)
        steer(*body);
    swayNeck();
    aimedShots();
}

/// He has come up past the body's line: it holds its beak half open and hoses him down, and does nothing else.
bool objSwanGunHead::spray(const objSwanBossBody& body) {
    const objPlayer* son = livingPlayer();
    if (!son || son->y >= body.y + sprayLine || chainsawHeadIsDead())
        return false;
    if (sprite_index == sprSwanChainsawHeadMove) {
        sprite_index = sprSwanGunHeadAttackInvincible;
        image_index = 0;
        image_speed = 0;
    }
    image_index = below(image_index, sprayFrame) ? min(image_index + sprayRate, sprayFrame) : sprayFrame;
    if (below(image_index, sprayFrame))
        return true;
    if (--reload <= 0) {
        reload = sprayReload;
        sound_play(sndSwanShoot);
        for (int i = 0; i < 3; ++i)
            shoot(image_angle - sprayFan + random(2 * sprayFan), sprayBulletSpeed);
    }
    return true;
}

/// It opens, fires as it opens, and then hangs open a long while.
void objSwanGunHead::attackOpen() {
    if (below(image_index, openFrame)) {
        wait = openRest;
        image_index = min(image_index + attackRate, openFrame);
        return;
    }
    if (wait > 0) {
        --wait;
        return;
    }
    blink = 0;
    image_speed = idleFrameSpeed;
    sprite_index = sprSwanChainsawHeadMove;
    reload = 0;
}

void objSwanGunHead::attackClosed() {
    if (below(image_index, openFrame)) {
        image_index = min(image_index + attackRate, openFrame);
        return;
    }
    image_speed = idleFrameSpeed;
    sprite_index = sprSwanChainsawHeadMove;
    reload = 0;
}

/// Now and then it picks a new place to drift to, lower once it is alone.
void objSwanGunHead::steer(const objSwanBossBody& body) {
    if (std::lround(random(100)) == 2) {
        targetx = random(roomWidth());
        targety = body.y - 32 + random(chainsawHeadIsDead() ? 160 : 96);
    }
    const Point target{targetx, targety};
    if (distance(position(), target) > driftReach) {
        accelerateToward(*this, target, driftGain, driftSpeed);
        friction = 0;
    } else {
        friction = settleFriction;
    }
}

void objSwanGunHead::aimedShots() {
    const bool attacking = sprite_index == sprSwanGunHeadAttack || sprite_index == sprSwanGunHeadAttackInvincible;
    if (!attacking || below(image_index, aimedFrom) || !below(image_index, aimedTo))
        return;
    if (--reload <= 0) {
        reload = aimedReload;
        shoot(image_angle, aimedBulletSpeed);
        sound_play(sndSwanShoot);
    }
}

void objSwanGunHead::shoot(double direction, double speed) {
    Instance& bullet = launch(kindOf<objSwanBullet>, position() + polar(muzzleAhead, image_angle), direction, speed);
    bullet.image_angle = image_angle;
}

REGISTER_KINDS(objSwanChainsawHead, objSwanGunHead);

} // namespace palmora
