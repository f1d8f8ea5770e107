#include "story/chapter4/revenge.hpp"

#include "assets/chapter4.hpp"
#include "assets/figures.hpp"
#include "assets/sounds.hpp"
#include "combat/blood.hpp"
#include "combat/launch.hpp"
#include "enemies/walking.hpp"
#include "frame/sound.hpp"
#include "player/controls.hpp"
#include "player/death.hpp"
#include "player/hands.hpp"
#include "story/chapter4/props.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"
#include "world/door.hpp"

namespace palmora {
namespace {

constexpr double actingRate = 0.2;
constexpr double turnRate = 10;
constexpr double cellDoorX = 640;
constexpr Point atLock{16, 11}; ///< From the door's hinge.
constexpr double markY = 304;   ///< Where the butcher stops, inside the cell.

/// A shot at the body: the frame of her animation, and where on him it lands.
struct Round {
    double frame;
    Point wound;
};
constexpr Round rounds[] = {{5, {6, 0}}, {8, {3, 6}}, {10, {-4, 0}}, {13, {5, -7}}, {15, {0, 0}}, {33, {17, 2}}};

/// Her door, while it is still locked.
objEditorDoorH* lockedDoor() {
    for (objEditorDoorH& door : all<objEditorDoorH>())
        if (door.solid && door.x == cellDoorX)
            return &door;
    return nullptr;
}

/// The same, once nothing else is left to do on the floor.
objEditorDoorH* doorToUnlock() {
    return enemiesRemain() || exists<objKeys>() ? nullptr : lockedDoor();
}

/// The key only turns for someone who stands square in front of the lock, so a butcher who pushes against the door is
/// eased along it until he does.
bool reachesLock(objPlayer& butcher, const Instance& door) {
    constexpr double leeway = 2;
    const double square = door.x + 17;
    if (!isPlayerAt(door, {0, 4}))
        return false;
    if (steeringKeysAndStick().up)
        butcher.x = approach(butcher.x, square, 1);
    return abs(butcher.x - square) < leeway;
}

} // namespace

/// A plain chair.
struct objChairWood : Still<objChairWood, sprChairWood, 3> {};
/// The officer who is eating at her table, and puts his hands up.
struct objFatPoliceInterrogate : Still<objFatPoliceInterrogate, sprFatPoliceInterrogate, 0> {};

/// The officer who rocks on his chair, until the pistol sends him over backward.
struct objPoliceChairWeigh : Still<objPoliceChairWeigh, sprPoliceChairWeigh, 0> {
    bool rocks() const { return sprite_index == sprPoliceChairWeigh; }

    void create() override { image_speed = actingRate; }
    void timer(int) override { image_speed = rocks() ? actingRate : 0; }

    void animationEnd() override {
        image_speed = 0;
        alarm[0] = random(100, 200);
    }

    void step() override {
        if (!rocks() && playTo(*this, 5, actingRate))
            depth = 1;
    }

    void topple() {
        if (!rocks())
            return;
        takePose(*this, sprPoliceFallChair);
        sound_play(sndPickUpWeapon);
    }
};

/// The keys to her cell, which the last officer drops.
struct objKeys : Still<objKeys, sprKeys, -5> {
    double dir = 0;
    FIELDS(dir)

    void keyPressed(Key key) override {
        if (!isOneOf(key, Key::MouseLeft, Key::MouseRight) || !isPlayerAt(*this))
            return;
        sound_play(sndPickUpWeapon);
        destroy();
    }

    void draw() override { drawPickUp(*this, dir); }
};

void objGirlRevenge::create() {
    takePose(*this, sprGirlRevenge);
    image_angle = 270;
    for (objChairWood& chair : all<objChairWood>())
        chair.image_index = 0;
}

void objGirlRevenge::step() {
    if (state >= State::Rising && state <= State::Spent)
        panBetweenPlayerAnd(*this);
    switch (state) {
    case State::Waiting: return awaitButcher();
    case State::Unlocking: return unlock();
    case State::Rising: return rise();
    case State::Firing: return fire();
    case State::Watching: return watchHimFall();
    case State::Approaching: return approachBody();
    case State::Accusing:
        scrGetMessage(*this, 0);
        state = State::Glaring;
        return;
    case State::Glaring:
        turnToPlayer(*this, turnRate);
        if (!isTalking())
            state = State::Emptying;
        return;
    case State::Emptying: return emptyPistol();
    case State::Spent: return;
    default: return playLastTake();
    }
}

/// The body is claimed in the very step of the hit, before R could take the death back.
void objGirlRevenge::endStep() {
    objPlayerDead* body = first<objPlayerDead>();
    if (state < State::Rising || !body || body->sprite_index != sprPigDeadShot)
        return;
    takePose(*body, sprPigDeadGirl);
    body->speed = 2.5;
    body->image_yscale = 1;
}

void objGirlRevenge::awaitButcher() {
    const objEditorDoorH* door = doorToUnlock();
    objPlayer* butcher = livingPlayer();
    if (!door || !butcher || !reachesLock(*butcher, *door))
        return;
    scrDropWeapon(*butcher);
    lockPlayerFacing(90);
    butcher->moveTo(door->position() + atLock);
    butcher->left = 1;
    butcher->legindex = 0;
    takePose(*butcher, sprPigUnlock);

    PathGrid& grid = roomGrid();
    grid.clear();
    grid.block(kindOf<objPoliceInterrogationTable>);
    grid.block(kindOf<objWall>);
    state = State::Unlocking;
}

void objGirlRevenge::unlock() {
    objPlayer* butcher = livingPlayer();
    if (!butcher || !playTo(*butcher, 10, actingRate))
        return;
    if (objEditorDoorH* door = lockedDoor())
        door->solid = false;
    takePose(*butcher, sprPigWalkUnarmed);
    state = State::Rising;
}

void objGirlRevenge::rise() {
    playTo(*this, 8, actingRate);
    if (above(image_index, 3))
        for (objPoliceChairWeigh& officer : all<objPoliceChairWeigh>())
            officer.topple();
    if (above(image_index, 5)) {
        for (objChairWood* chair : allMeeting<objChairWood>(position())) {
            chair->vspeed = -2;
            chair->friction = 0.25;
        }
        for (objFatPoliceInterrogate& officer : all<objFatPoliceInterrogate>())
            playTo(officer, 4, actingRate);
        turnToPlayer(*this, turnRate);
    }

    objPlayer* butcher = livingPlayer();
    if (!butcher || butcher->y <= markY) {
        state = State::Firing;
        return;
    }
    butcher->y -= 1;
    butcher->image_index += 0.15;
    butcher->legindex += 0.2;
    butcher->legdir = 90;
    lockPlayerFacing(position(), turnRate);
}

void objGirlRevenge::fire() {
    const bool fired = playTo(*this, 10, actingRate);
    if (shot == 0 && atLeast(image_index, 9)) {
        shot = 1;
        scrStopSong();
        for (objPlayer& butcher : all<objPlayer>())
            butcher.energie = 0;
        sound_play(snd9mm);
        bullet = launchFacing(kindOf<objEBullet>, position() + polar(16, image_angle), image_angle, 12);
    }
    if (fired) {
        takePose(*this, sprVictim5WalkGun);
        state = State::Watching;
    }
}

/// The story needs him dead, even if the bullet went wide.
void objGirlRevenge::watchHimFall() {
    if (objPlayer* butcher = livingPlayer(); butcher && !bullet)
        scrBloodShotDead(*butcher, 0, image_angle);
    const objPlayerDead* body = first<objPlayerDead>();
    if (!body || body->speed > 0)
        return;
    scrGoToExact(*this, body->position() - polar(12, body->image_angle));
    state = State::Approaching;
}

void objGirlRevenge::approachBody() {
    if (onPath()) {
        turnTo(*this, direction, turnRate);
        image_index += 0.15;
    } else {
        takePose(*this, sprVictim5AttackGun);
        state = State::Accusing;
    }
}

void objGirlRevenge::emptyPistol() {
    turnToPlayer(*this, turnRate);
    const bool empty = playTo(*this, 36, actingRate);
    for (objPlayerDead& body : all<objPlayerDead>()) {
        body.image_index = image_index;
        if (shot > std::ssize(rounds) || below(image_index, rounds[shot - 1].frame))
            continue;
        sound_play(snd9mm);
        scrBloodShotSmoke(body.position() + rotated(rounds[shot - 1].wound, body.image_angle), 1, image_angle);
        ++shot;
    }
    if (empty)
        state = State::Spent;
}

void objGirlRevenge::draw() {
    drawFigure(*this);
    if (const objEditorDoorH* door = hasBegun() ? nullptr : doorToUnlock())
        drawMarker(Way::Up, door->position() + Point{16, 8}, mydir);
}

REGISTER_KINDS(objChairWood, objFatPoliceInterrogate, objPoliceChairWeigh, objKeys, objGirlRevenge);

} // namespace palmora
