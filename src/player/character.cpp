/*
 * Runs what playable characters share: controls, movement, swings, walkie-talkie calls and
 * drawing. The fire control leads through onFire() to attack(), which starts the weapon's
 * animation; act() strikes enemies while it plays, and animationEnd() closes it. The shown sprite
 * doubles as the state of an attack or a call. Drawing is part of the logic too: draw() turns him
 * to his aim and counts `reload` down, so a kind that replaces it has to keep both.
 */
#include "player/character.hpp"

#include "assets/sounds.hpp"
#include "combat/execution.hpp"
#include "combat/knocked_out.hpp"
#include "combat/melee.hpp"
#include "enemies/deaths.hpp"
#include "frame/camera.hpp"
#include "frame/effector.hpp"
#include "frame/globals.hpp"
#include "frame/sound.hpp"
#include "player/attack.hpp"
#include "player/controls.hpp"
#include "player/death.hpp"
#include "player/figure.hpp"
#include "player/hands.hpp"
#include "player/movement.hpp"
#include "presentation/conversation.hpp"

namespace palmora {

namespace {

bool isDog(const objEnemy& enemy) {
    return enemy.hasParent<objDog>();
}

} // namespace

void Character::create() {
    image_speed = 0;
    scrInitKeyboard();
}

void Character::scrPlayerSpecialCase() {
    if (!inRoom(rmDiner, rmCobraApartment1))
        return;
    dir = 90;
    active = false;
    sprite_index = inRoom(rmDiner) ? sprCopWashHands : sprCobraShave;
    // scrAim() does not move the view toward an inactive character, so it is centred on him here.
    if (inRoom(rmCobraApartment1))
        scrCenterOn(position());
}

bool Character::playTo(double lastFrame, double framesPerStep) {
    if (atLeast(image_index, lastFrame))
        return false;
    image_index += framesPerStep;
    return true;
}

void Character::pose(Sprite sprite) {
    sprite_index = sprite;
    image_index = 0;
    image_speed = 0;
}

// ---- Controls ----

void Character::keyHeld(Key key) {
    if (isFireControl(key))
        onFire();
}

void Character::keyPressed(Key key) {
    if (isThrowControl(key))
        onThrow();
    else if (key == Key::Space)
        onExecute();
    else
        Base::keyPressed(key);
}

void Character::onFire() {
    // A held key asks again and again; `reload` is what spaces the attacks.
    if (active && reload <= 0 && (nature().attacksInDialogue || !exists<objConversation>()))
        attack();
}

void Character::onThrow() {
    if (active && nature().picksUp)
        scrPickupWeapon(*this);
}

void Character::onExecute() {
    scrKill(*this);
}

void Character::attack() {
    flash.ignite(scrPlayerAttack(*this));
}

void Character::animationEnd() {
    scrPlayerEndAttack(*this);
}

void Character::shotBy(Instance& bullet) {
    scrPlayerHitShot(*this, bullet);
}

// ---- The step ----

void Character::step() {
    if (sprite_index == nature().walkie)
        talkOnWalkie();
    scrAim();
    act();
}

void Character::act() {
    if (isWalkingOut()) {
        walkOut();
        return;
    }
    if (active)
        scrPlayerMoveKeyboard(*this, walkingCap());
    if (scrIsAttacking(sprite_index))
        landSwing();
}

bool Character::isWalkingOut() const {
    return persistent && isLeavingRoom();
}

void Character::walkOut() {
    // Each axis is tried by itself, so a wall that blocks one still lets him slide along the
    // other.
    for (const Point stride : {Point{addx, 0}, Point{0, addy}})
        if (placeFree(position() + stride))
            moveBy(stride);

    const bool marches = nature().marchesOnTheSpot;
    const bool sways = image_speed == 0 && (marches || addx != 0 || addy != 0);
    if (sways)
        swayBody(*this, 0.15);
    if (sways || marches)
        legindex += 0.4;
}

void Character::countDownCarry() {
    if (wait > 0)
        --wait;
    else if (!isLeavingRoom() && !requestedRoom()) // Lifts and open edges carry him without setting `wait`.
        persistent = false;
}

void Character::landSwing() {
    for (objEnemy& enemy : all<objEnemy>()) {
        if (overlaps(enemy) || swingReaches(enemy))
            strike(enemy);
        // Checked after each strike, because going on would let a character who is gone hit the
        // remaining enemies.
        if (!alive()) // A finishing move has taken his place.
            return;
    }
}

void Character::strike(objEnemy& enemy) {
    const Nature own = nature();
    // Dogs shrug off a swing that merely knocks down; a deadlier one still reaches
    // scrEnemyDieMelee.
    const bool shrugsItOff = own.dogsShrugOffPunches && isDog(enemy) && scrGetMelee() == Melee::KnockDown;
    if (!shrugsItOff && !contains(own.spared, enemy.kind()))
        scrEnemyDieMelee(enemy);
}

void Character::strikeWithKillingFists(objEnemy& enemy) {
    // The dog must be heading against his aim, compared by eighths of a turn. If he aims at 0, a
    // dog heading at 170 counts as charging him, since 170 and 180 fall in the same eighth.
    if (isDog(enemy) && nearestEighth(enemy.direction) == nearestEighth(dir + 180)) {
        executeDog(*this, enemy);
    } else if (isOneOf(enemy.kind(), kindOf<objEGangFat>, kindOf<objEMafiaFat>)) {
        scrEnemyGetKnockedOut(enemy, directionTo(position(), enemy.position()));
        sound_play(sndPunch);
        sound_play(sndBoxingBag);
    } else {
        scrEnemyDieMelee(enemy);
    }
}

// ---- The walkie-talkie ----

void Character::timer(int number) {
    if (number == walkieTimer && nature().walkie)
        startCall();
    Base::timer(number);
}

void Character::startCall() {
    setControlled(false);
    pose(nature().walkie);
    legindex = 0;
    talks = 1;
    if (objEffector* controller = effector())
        controller->talked = 0;
}

// With `talks` at 1, the hand takes 28 steps to reach frame 7, then message 0 is fetched and
// `talked` becomes 1. The pose holds while the conversation lasts. Afterwards 20 more steps reach
// frame 12, and he hangs up unless the room is already being left.
void Character::talkOnWalkie() {
    constexpr double atTheEar = 7;
    constexpr double putAway = 12;
    objEffector* controller = effector();
    if (!controller)
        return;

    const bool listening = exists<objConversation>();
    if (controller->talked < talks) {
        if (!playTo(atTheEar, 0.25) && !listening)
            scrGetMessage(*this, controller->talked++);
    } else if (!listening && !playTo(putAway, 0.25) && !isLeavingRoom()) {
        hangUp();
    }
}

void Character::hangUp() {
    requestRoom(roomAfter(currentRoom()));
}

// ---- Drawing ----

void Character::draw() {
    {
        // At rest the grey is 30. A `light` of 10 makes it 50 and widens the glow by 10, then
        // fades over the next draws to 7, 4 and 1, where it stays.
        const double grey = 30 + 2 * light;
        const Blending glow(Blend::Add);
        drawCircle(position(), 48 + random(6) + light, rgb(grey, grey, grey), colours::black);
    }
    turnToAim();
    drawFigure();
    flash.fade();
    if (reload > 0)
        --reload;
    if (light > 3)
        light -= 3;
}

void Character::turnToAim() {
    if (nature().aimsWhileActive ? active : aimon)
        dir = directionTo(position(), global.aim());
}

void Character::drawFigure() {
    drawOnLegs(*this, nature().legs, bodyFlip(), flash);
}

} // namespace palmora
