/*
 * Turns, lowers and fires the pistol of a standing officer, whose target depends on the room he is
 * in. Each step settles the angle first and shoots along it last, so a scene that sets fire gets
 * shots at whatever that room's branch aims at. In the mall a step does nothing until global.done
 * is set.
 */
#include "story/police_aim.hpp"

#include "assets/combat.hpp"
#include "assets/sounds.hpp"
#include "enemies/shooting.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"

namespace palmora {
namespace {

constexpr Gun servicePistol{.sound = snd9mm, .countdown = 20, .shell = sprUziShell};
constexpr Point butchersDoor{204, 344};
constexpr Point nightmareDoor{236, 128};

} // namespace

bool isPlayerOutsideMall() {
    // The top edge alone matters here: y 449 is outside, exactly 448 is not.
    return isPlayerInside({-beyond, 448, beyond, beyond});
}

void objPoliceAim::create() {
    image_speed = 0;
    reload = random(15);
}

void objPoliceAim::roomStart() {
    if (inRoom(rmMallFloor1))
        visible = global.done;
}

void objPoliceAim::step() {
    if (inRoom(rmMallFloor1)) {
        if (!global.done)
            return;
        coverMallDoors();
    } else if (inRoom(rmPigApartment2)) {
        image_angle = directionTo(position(), butchersDoor);
    } else if (inRoom(rmNightmareFloor6)) {
        coverNightmare();
    }

    if (!fire)
        return;
    if (reload > 0) {
        --reload;
    } else {
        ammo = 1; // He never runs dry.
        palmora::fire(*this, servicePistol, image_angle, kindOf<objEBullet>);
    }
}

void objPoliceAim::coverMallDoors() {
    constexpr double lowered = 3;
    if (isPlayerOutsideMall())
        turnToPlayer(*this, 8);
    // A scene must set at least 2: 2 drops to 1 and sets on, while 1 drops straight to 0 and
    // leaves him aiming.
    if (wait > 0 && --wait == 1)
        on = true;
    if (on)
        playTo(*this, lowered, 0.15);
}

void objPoliceAim::coverNightmare() {
    const objPlayer* player = livingPlayer();
    if (player && player->active)
        image_angle = directionTo(position(), nightmareDoor);
    else if (player)
        turnToPlayer(*this, 5);
}

REGISTER_KINDS(objPoliceAim);

} // namespace palmora
