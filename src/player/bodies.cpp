/*
 * Lets a dead player's body slide to a halt, bleed once and then take part in what follows.
 * settle() does the sliding and the pool for plain and eaten bodies alike; they differ in where
 * the pool lies. A plain body with a pending drag also waits and then turns the nearest enemy into
 * its dragger. An eaten body plays the animal's animation through `index`, and a sated dog becomes
 * a separate object again.
 */
#include "assets/figures.hpp"
#include "assets/player.hpp"
#include "combat/blood.hpp"
#include "enemies/enemy.hpp"
#include "enemies/walking.hpp"
#include "enemies/weapons.hpp"
#include "frame/walls.hpp"
#include "player/death.hpp"

namespace palmora {

namespace {

/// Where an animal bites.
Point throatOf(const Instance& body) {
    return body.position() + polar(12, body.image_angle);
}

} // namespace

const Traits objPlayerDead::traits{.sprite = sprPlayerDeadDog, .mask = sprMask, .depth = 3};

void objPlayerDead::create() {
    active = false;
    image_speed = 0;
    friction = 0.2;
    // Starting out as bled keeps settle() from making a pool in this room. The eaten kinds are not
    // exactly this kind, so they still bleed there.
    bled = isExactly<objPlayerDead>() && inRoom(rmBearBoss);
}

void objPlayerDead::timer(int number) {
    if (number == 0)
        bloodBurst(position(), image_angle);
}

void objPlayerDead::step() {
    settle(position());
    if (drag != Drag::Pending)
        return;
    if (wait > 0)
        --wait;
    else
        summonDragger();
}

void objPlayerDead::settle(Point pool) {
    if (speed > 0) {
        scrMoveSolidOn();
        if (!placeFree(position()))
            speed = 0;
        scrMoveSolidOff();
    } else if (!bled && drag == Drag::None) {
        bled = true;
        spawn(kindOf<objBloodPool>, pool);
    }
}

void objPlayerDead::summonDragger() {
    // Set before the search, so that the summons is tried once even if no enemy is left.
    drag = Drag::Started;
    objEnemy* enemy = nearest<objEnemy>(position());
    if (!enemy)
        return;
    scrEnemyDropWeapon(*enemy);
    enemy->destroy();
    if (auto* dragger = dynamic_cast<Actor*>(&spawn(kindOf<objCobraEnemy>, enemy->position()))) {
        dragger->sprite_index = enemy->sprite_index;
        dragger->image_index = enemy->image_index;
        dragger->dir = enemy->direction;
        scrGoToExact(*dragger, position() - polar(30, image_angle));
    }
}

void objPlayerDead::draw() {
    drawShadow();
    drawSelf();
}

void EatenBody::timer(int number) {
    if (number != 0)
        return;
    for (int i = 0; i < 5; ++i)
        squirtBlood(throatOf(*this), random(360));
}

void EatenBody::step() {
    settle(throatOf(*this));
    index += 0.15;
}

void EatenBody::draw() {
    Base::draw();
    if (dog)
        drawSprite(sprite, index, position(), look());
}

void objPlayerDieDog::create() {
    Base::create();
    sprite = exists<objLSD>() ? sprDogEatLSD : sprDogEat;
    visible = !exists<objLSDBlend>(); // The trail draws it then.
}

void objPlayerDieDog::step() {
    constexpr double hasEaten = 11;
    Base::step();
    // The LSD sprite never passes this test, so that dog stays at the body. From frame 0, eleven
    // frames at 0.15 a step take 74 steps.
    if (!dog || sprite != sprDogEat || below(index, hasEaten))
        return;
    dog = false;
    objDog& sated = spawn<objDog>(position());
    sated.findwall = true;
    // Rounded to whole tens of degrees: 47 becomes 50.
    sated.direction = roundToInt(image_angle / 10) * 10;
}

void objPlayerDieBear::create() {
    Base::create();
    sprite = sprBearBossEat;
}

REGISTER_KINDS(objPlayerDead, objPlayerDieDog, objPlayerDieBear);

} // namespace palmora
