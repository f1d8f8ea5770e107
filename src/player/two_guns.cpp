/*
 * Arms a character with two guns that share one `ammo` count but are aimed, fired and drawn apart.
 * turnToAim sets `dir` and both arm angles, which attack and drawFigure then use, and
 * keepPairLoaded starts the reload when the count is 0. While the sprite is neither the pair's
 * walk nor its turned torso, as during the reload, aiming, attacking and drawing are left to the
 * base class.
 */
#include "player/two_guns.hpp"

#include "assets/combat.hpp"
#include "assets/sounds.hpp"
#include "frame/geometry.hpp"
#include "frame/globals.hpp"
#include "frame/sound.hpp"
#include "player/figure.hpp"
#include "player/gunfire.hpp"

namespace palmora {

namespace {

constexpr Firearm pairedGun{.sound = sndUzi, .reload = 3, .shell = sprUziShell, .spread = 4};

constexpr int leftSide = 1;
constexpr int rightSide = -1;
constexpr double widestSpread = 90;
constexpr double degreesPerTurnFrame = 31;

// Frames of the reload.
constexpr double firstGunLoaded = 10;
constexpr double secondGunLoaded = 13;
constexpr double reloaded = 16;

Point beside(const Actor& figure, double distance, int side) {
    return figure.position() + polar(distance, figure.dir + 90 * side);
}

} // namespace

TwoGunCharacter::ArmControls TwoGunCharacter::armControls() const {
    return {isHeld(Key::Shift), isHeld(Key::MouseRight), isHeld(Key::MouseLeft)};
}

bool TwoGunCharacter::holdsPair() const {
    return isOneOf(sprite_index.get(), pair().walk, pair().turned);
}

void TwoGunCharacter::keepPairLoaded() {
    if (ammo == 0 && holdsPair()) {
        if (mags > 0)
            pose(pair().reloading);
        else
            runDry();
    }
    if (!isReloading())
        return;

    if (!playTo(reloaded, 0.25)) {
        --mags;
        pose(pair().walk);
    }
    // The ammo tests let each half load once. Past frame 10 the count goes from 0 to 32, and past
    // frame 13 from 32 to 64. The two guns together cost one of `mags`, taken when the animation
    // ends.
    if ((image_index > firstGunLoaded && ammo == 0) || (image_index > secondGunLoaded && ammo == fullLoad / 2)) {
        ammo += fullLoad / 2;
        sound_play(sndPickUpWeapon);
    }
}

void TwoGunCharacter::attack() {
    if (!holdsPair()) {
        Base::attack();
        return;
    }
    if (ammo <= 0)
        return;
    discharge(*this, pairedGun);
    flash.ignite(pair().arm);
    fireArm(armangle1, pair().left, leftSide);
    // The left gun has fired by now. The right one needs more than one round still in the count,
    // and pays for its own.
    if (ammo > 1) {
        --ammo;
        fireArm(armangle2, pair().right, rightSide);
    }
}

void TwoGunCharacter::fireArm(double aim, const Arm& arm, int side) {
    // A blocked muzzle gives smoke in place of bullets, but the shell is thrown out either way.
    if (!smokeIfBlocked(*this, aim, 1))
        sendBullets(pairedGun, beside(*this, arm.bullet, side) + polar(32, aim), aim);
    ejectShell(*this, pairedGun.shell, beside(*this, arm.shell, side) + polar(12, aim - 5 * side * image_yscale), aim);
}

void TwoGunCharacter::turnToAim() {
    if (!holdsPair()) {
        Base::turnToAim();
        return;
    }

    const ArmControls controls = aimon ? armControls() : ArmControls{};
    if (aimon) {
        // `dir` must be set before spreadArms, which measures from it. Once the body has turned as
        // far as the arms are spread, the right arm is back on the aim: with both angles at 90, it
        // points at the aim + 90 - 90, and the left arm at the aim + 180, behind him.
        dir = directionTo(position(), global.aim()) + addangle;
        spreadArms(controls);
        addangle = scrRotate(addangle, controls.turn ? armangle : 0, 10);
    } else {
        armangle = addangle = 0;
        armangle1 = armangle2 = dir;
    }

    // When the keys are released, the turned torso stays until `addangle` is under 5, so the
    // sprite does not snap back in mid-turn.
    if (controls.turn && controls.spread)
        sprite_index = pair().turned;
    else if (addangle < 5)
        sprite_index = pair().walk;
    if (sprite_index == pair().turned)
        image_index = floorToInt(addangle / degreesPerTurnFrame);
}

void TwoGunCharacter::spreadArms(const ArmControls& controls) {
    if (!controls.spread)
        armangle = max(armangle - 5, 0);
    else if (armangle < widestSpread)
        armangle += 2.5 * (1 + controls.turn + !controls.fire);

    if (armangle > 0) {
        armangle1 = dir + armangle;
        armangle2 = dir - armangle;
    } else {
        // With the arms closed, each one aims from its own side, 6 pixels off the centre, so the
        // two lines of fire meet at the aim point instead of running parallel.
        armangle1 = directionTo(beside(*this, 6, leftSide), global.aim());
        armangle2 = directionTo(beside(*this, 6, rightSide), global.aim());
    }
}

void TwoGunCharacter::drawFigure() {
    if (!holdsPair()) {
        if (flash.firing == pair().arm) // An arm must not stand in for the body.
            flash = {};
        Base::drawFigure();
        return;
    }

    const Pair& guns = pair();
    drawUnderBody(*this, nature().legs, left);
    for (const int side : {leftSide, rightSide}) {
        Look arm = bodyLook(*this, side);
        arm.angle = side == leftSide ? armangle1 : armangle2;
        drawSprite(guns.arm, flash.isLit() ? 1 : 0, beside(*this, guns.shoulder, side), arm);
    }
    // The torso covers the arms, and the head comes last. The head is taken from the walk sprite
    // even when the torso is the turned one.
    const Look body = bodyLook(*this, 1);
    drawSprite(sprite_index, sprite_index == guns.turned ? image_index : 0, position(), body);
    drawSprite(guns.walk, 1, position(), body);
}

} // namespace palmora
