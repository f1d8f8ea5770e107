/*
 * Carries a character along a straight line while his controls are off, then gives back the walk
 * and the control that start took. The rolling sprite is what tells that a roll is on, so step and
 * end both test it first.
 */
#include "player/roll.hpp"

#include "frame/camera.hpp"
#include "frame/walls.hpp"
#include "player/attack.hpp"
#include "player/controls.hpp"
#include "player/movement.hpp"

namespace palmora {

namespace {

constexpr double rollSpeed = 3.5;
constexpr int restBetweenRolls = 30;

// Frames of the animation.
constexpr double tucked = 4;
constexpr double gettingUp = 12;
constexpr double standing = 16;

} // namespace

void Roll::start(Character& roller, Sprite rolling) {
    if (!roller.active || roller.sprite_index == rolling || rollreload > 0)
        return;
    // The attack ends first, so that the sprite saved as `weapon` is a walk and not an attack
    // pose.
    scrPlayerEndAttack(roller);
    weapon = roller.sprite_index;
    rollreload = restBetweenRolls;

    const Steering keys = steeringKeys();
    const Point way{double(keys.right - keys.left), double(keys.down - keys.up)};
    rolldir = nearestEighth(way == Point{} ? roller.dir : directionTo({}, way));
    roller.dir = rolldir;
    // Control goes before the rolling pose is set. setControlled(false) calls endRoll, which would
    // end this very roll if the sprite already showed it.
    roller.setControlled(false);
    roller.pose(rolling);
}

bool Roll::step(Character& roller, Sprite rolling) {
    if (roller.sprite_index != rolling) {
        // Counts down only while he is not rolling, so the 30 steps of rest begin when the roll is
        // over.
        if (rollreload > 0)
            --rollreload;
        return false;
    }

    const Point stride = polar(rollSpeed, rolldir);
    scrMoveSolidOn();
    scrMoveGlide(roller, stride);
    const bool blocked = !roller.placeFree(roller.position() + stride);
    scrMoveSolidOff();
    for (int i = 0; i < 2; ++i)
        scrCameraPan(roller, roller.position());

    // A wall ends the roll at any frame, but letting go of the key does so only after frame 4. The
    // max keeps a character who is already past frame 12 from being set back to it.
    if (blocked || (!isHeld(Key::Space) && roller.image_index > tucked))
        roller.image_index = max(roller.image_index, gettingUp);
    if (!roller.playTo(standing, 0.25))
        end(roller, rolling);
    return true;
}

void Roll::end(Character& roller, Sprite rolling) const {
    if (roller.sprite_index != rolling)
        return;
    roller.pose(weapon);
    roller.setControlled(true);
}

} // namespace palmora
