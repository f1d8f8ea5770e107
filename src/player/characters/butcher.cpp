/*
 * Gives the butcher his own shotgun, punch and recovery from being stunned, and leaves the rest to
 * the common character. His shotgun bypasses the arsenal's firing path but still shows an attack
 * sprite, while his other weapons go through Base::attack(). What a hit does depends on the sprite
 * shown at that moment. When the stunned animation ends, he returns to `lastsprite` and is active
 * again.
 */
#include "assets/sounds.hpp"
#include "combat/knocked_out.hpp"
#include "frame/sound.hpp"
#include "player/character.hpp"
#include "player/gunfire.hpp"
#include "player/hands.hpp"

namespace palmora {

namespace {

constexpr Firearm butcherDoubleBarrel{.sound = sndDoubleBarrel,
                                      .reload = 15,
                                      .pellets = 12,
                                      .spread = 8,
                                      .shake = 4,
                                      .frameSpeed = 0.35,
                                      .alerts = false,
                                      .flashes = false,
                                      .slowest = 10,
                                      .fastest = 12,
                                      .rightOfAim = 6};

} // namespace

/// The film's killer in the boar mask. His punch floors anyone, and his weapons kill anyone.
struct objPigButcher : Kind<objPigButcher, Character> {
    static constexpr Traits traits = showing(sprPigWalkUnarmed);

    Nature nature() const override { return {.legs = sprPigLegs, .marchesOnTheSpot = true}; }

    void keyPressed(Key key) override {
        if (key == Key::E) // A development key.
            destroyAll<objEnemy>();
        else
            Base::keyPressed(key);
    }

    /// He takes and throws props even while a scene holds him.
    void onThrow() override {
        // The stunned sprite must stay until its animation ends, because animationEnd() recognises
        // it there to give control back. Another sprite in its place would leave him inactive.
        if (sprite_index != sprPigStunned)
            scrPickupWeapon(*this);
    }

    void attack() override {
        // Only the walk sprite leads to the shotgun, so holding fire during the shot's animation
        // does not fire again.
        if (sprite_index != sprPigWalkDoubleBarrel)
            Base::attack();
        else if (ammo > 0)
            fireDoubleBarrel();
    }

    /// Fired from the hip: nothing blocks it, and nobody comes running.
    void fireDoubleBarrel() {
        const Firearm& gun = butcherDoubleBarrel;
        sprite_index = sprPigAttackDoubleBarrel1;
        image_speed = gun.frameSpeed;
        image_index = 1;
        discharge(*this, gun);
        // The muzzle is 24 ahead and 6 to one side. With `left` at -1 the offset becomes {24, -6},
        // so it follows the mirrored body.
        sendBullets(gun, position() + rotated({24, gun.rightOfAim * left}, dir), dir);
    }

    void step() override {
        if (wait > 0)
            --wait;
        Base::step();
    }

    void strike(objEnemy& enemy) override {
        if (sprite_index != sprPigAttackPunch) {
            Base::strike(enemy);
        } else if (enemy.canBeKnockedDown()) {
            scrEnemyGetKnockedOut(enemy, directionTo(position(), enemy.position()));
            sound_play(sndPunch);
        }
    }

    void animationEnd() override {
        Base::animationEnd();
        // The base has already put an ended attack back to its walk; the stunned sprite is a pose
        // that it leaves for this step.
        if (sprite_index == sprPigStunned) {
            pose(lastsprite);
            active = true;
        }
    }

    double bodyFlip() const override { return image_yscale * left; }
};

REGISTER_KINDS(objPigButcher);

} // namespace palmora
