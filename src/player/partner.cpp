/*
 * Runs a partner who trails the player, fires on the throw control, looks for a new gun when his
 * own is empty, and gives up after the player's death. keyHeld fires, step moves him, and draw
 * turns the body and counts the reload down. The body sprite ties these together: it tells which
 * gun he holds, and one that is not a walk blocks firing.
 */
#include "player/partner.hpp"

#include "assets/figures.hpp"
#include "assets/player.hpp"
#include "assets/sounds.hpp"
#include "combat/execution.hpp"
#include "combat/weapon.hpp"
#include "enemies/sight.hpp"
#include "enemies/walking.hpp"
#include "frame/globals.hpp"
#include "frame/sound.hpp"
#include "player/arsenal.hpp"
#include "player/attack.hpp"
#include "player/controls.hpp"
#include "player/figure.hpp"
#include "player/hands.hpp"
#include "player/movement.hpp"

namespace palmora {

namespace {

constexpr double closeEnough = 40;
constexpr double topSpeed = 3;
constexpr double acceleration = 0.5;
constexpr double gunReach = 24;

/// These he can snap round to the target for the very first shot. The longer guns fire the way he faces.
constexpr Sprite quickGuns[] = {sprSwanWalk9mm, sprSwanWalkUzi, sprSwanWalkShotgun};

Point target() {
    const Instance* locked = global.enemy.get();
    return locked ? locked->position() : global.aim();
}

} // namespace

const Traits objPlayerSwanGun::traits{.sprite = sprSwanWalk9mm, .mask = sprMask, .persistent = true};

void objPlayerSwanGun::create() {
    image_speed = 0;
    ammo = 15;
}

void objPlayerSwanGun::keyHeld(Key key) {
    if (!isThrowControl(key) || ammo <= 0 || !scrIsWalking(*this) || exists<objConversation>())
        return;
    if (reload > 0) {
        // The wait is counted down here as well as in draw, so holding the key shortens it.
        --reload;
        return;
    }
    if (contains(quickGuns, sprite_index.get()))
        dir = directionTo(position(), target());
    flash.ignite(scrPlayerAttack(*this));
}

void objPlayerSwanGun::step() {
    if (!active)
        return;
    if (exists<objPlayerDead>()) {
        // He carries on as before until this wait runs out; from then on giveUp takes the place of
        // the rest of the step.
        if (giveupwait == 0) {
            giveUp();
            return;
        }
        --giveupwait;
    }

    const double pace = onPath() ? path_speed : speed.get();
    if (scrIsWalking(*this))
        swayBody(*this, pace * 0.05);
    legindex = pace == 0 ? 0 : legindex + pace * 0.1;

    if (const std::optional<Point> leader = playerWhereabouts())
        follow(*leader);
    if (ammo == 0)
        replaceEmptyGun();
}

void objPlayerSwanGun::giveUp() {
    if (sprite_index == sprSwanGiveUp) {
        image_index = approach(image_index, 4, 0.125);
        return;
    }
    // The weapon must go before the sprite changes, because scrDropWeapon reads the held item off
    // the sprite. Later calls take the branch above and raise the frame to 4, in 32 steps of
    // 0.125.
    scrDropWeapon(*this);
    sprite_index = sprSwanGiveUp;
    image_index = image_speed = legindex = 0;
    endPath();
    speed = 0;
}

void objPlayerSwanGun::follow(Point leader) {
    if (distance(position(), leader) <= closeEnough) {
        friction = acceleration;
    } else if (scrLook(*this, leader, stareStep) == Sight::Clear) {
        endPath();
        const Point push = polar(acceleration, directionTo(position(), leader));
        hspeed += push.x;
        vspeed += push.y;
        speed = min(speed, topSpeed);
        // Braking near the leader leaves friction at 0.5, which would eat up the whole push of
        // 0.5.
        friction = 0;
    } else if (lookreload > 0) {
        --lookreload;
    } else {
        speed = 0; // Without a route he waits, rather than coast through the wall.
        scrSwanChase(*this, leader);
    }
}

void objPlayerSwanGun::replaceEmptyGun() {
    scrDropWeapon(*this);
    image_speed = 0;

    // The gun he has just dropped may be the nearest item; with no ammo it is turned down, and the
    // search is repeated in later steps while his ammo is still 0.
    objWeapon* item = nearest<objWeapon>(position());
    if (!item || item->ammo <= 0 || !scrIsGun(item->kind()) || distance(position(), item->position()) > gunReach)
        return;
    if (const Hold* hold = holdFor(*this, item->kind())) {
        sprite_index = hold->walk;
        ammo = item->ammo;
        item->destroy();
        sound_play(sndPickUpWeapon);
    }
}

void objPlayerSwanGun::animationEnd() {
    scrPlayerEndAttack(*this);
}

void objPlayerSwanGun::turnBody() {
    // A running reload keeps renewing `wait`, so after a shot the body faces the target for about
    // 100 more drawings before it follows his direction of travel again.
    if (reload > 0)
        wait = 100;
    if (!active)
        return;
    dir = wait > 0 || global.enemy ? directionTo(position(), target()) : direction.get();
    if (wait > 0)
        --wait;
}

void objPlayerSwanGun::draw() {
    turnBody();
    legdir = direction;
    drawOnLegs(*this, sprSwanLegs, left, flash);
    flash.fade();
    if (reload > 0)
        --reload;
}

REGISTER_KINDS(objPlayerSwanGun);

} // namespace palmora
