/*
 * Holds what enemies have in common: their starting state and the two ways in which the world
 * hurts them. At the end of a step a door swung by the player may knock them down, and a touching
 * bullet wears down their `energie` until they die. Kinds with rules of their own step in by
 * overriding the reactions to blows and shots.
 */
#include "enemies/enemy.hpp"

#include "assets/sounds.hpp"
#include "combat/bullets.hpp"
#include "combat/knocked_out.hpp"
#include "combat/launch.hpp"
#include "enemies/deaths.hpp"
#include "frame/effector.hpp"
#include "frame/sound.hpp"
#include "frame/walls.hpp"
#include "world/door.hpp"

namespace palmora {

namespace {

constexpr KindId tooHeavyForDoors[] = {
    kindOf<objSoldierFatGun>, kindOf<objSoldierFatKnife>, kindOf<objEMafiaFat>,
    kindOf<objFatPolice>,     kindOf<objFatMafiaLSD>,
};

/// Square off the door's resting line, on the side where the enemy stands.
double awayFrom(const objEditorDoorV& door, Point enemy) {
    // With y growing downwards, a door at y 100 pushes an enemy at y 90 towards 90 degrees, which
    // is up the screen.
    if (door.is<objEditorDoorH>())
        return door.y > enemy.y ? 90 : 270;
    return door.x > enemy.x ? 180 : 0;
}

} // namespace

objEnemy::objEnemy() {
    reload = 15;
    image_speed = 0;
}

void objEnemy::create() {
    angle = direction;
    startx = x;
    starty = y;
    // Random starts spread the looks of enemies created together over different steps.
    checkreload = random(30);
    lookreload = random(10);
}

void objEnemy::endStep() {
    scrMoveSolidOn();
    for (const objEditorDoorV* door : allMeeting<objEditorDoorV>(position())) {
        if (door->swinger != Swinger::Player || abs(door->swingspeed) <= 1)
            continue;
        // `takeBlow` comes first, so even those too heavy or unable to fall are offered the blow.
        // Any yes ends the search, and other doors are ignored.
        if (takeBlow(awayFrom(*door, position())) || !canBeKnockedDown() || contains(tooHeavyForDoors, kind()))
            return;
        sound_play(sndDoorHit);
        sound_play(sndPunch);
        scrEnemyGetKnockedOut(*this, around(awayFrom(*door, position()), 20));
        return;
    }
}

void objEnemy::shotBy(Instance& bullet) {
    sufferBullets(bullet);
    countRoomKill();
}

int objEnemy::catchBullets() {
    return absorbBullets(*this, kindOf<objBullet>, redSmoke);
}

void objEnemy::sufferBullets(const Instance& first) {
    const int bullets = catchBullets();
    // All bullets caught at once count together: with an `energie` of 3, four bullets leave -1,
    // and he dies as one hit by four.
    energie -= bullets;
    if (energie <= 0)
        scrEnemyDieShot(*this, bullets, first.direction);
}

bool objEnemy::canBeKnockedDown() const {
    return !is<objDog>() && !isOneOf(kind(), kindOf<objVictim3>, kindOf<objVictim5>, kindOf<objVictim6>);
}

REGISTER_KINDS(objEnemy, objEGang, objEMafia, objColombian, objPolice, objGuard, objSoldier);

} // namespace palmora
