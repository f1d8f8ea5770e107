#pragma once

#include "frame/actor.hpp"
#include "player/muzzle_flash.hpp"

namespace palmora {

/// The chainsaw swan's gun partner. He follows the player, takes the guns he passes and fires when told to. He is not
/// of the player family, so nothing hunts or hurts him.
struct objPlayerSwanGun : Kind<objPlayerSwanGun, Actor> {
    bool active = true;
    int wait = 0;        ///< Frames for which he keeps facing the aim point after a shot.
    int lookreload = 10; ///< Steps out of sight of the player before he first plans a path.
    int giveupwait = 60; ///< Steps that he keeps going after the player's death.
    MuzzleFlash flash;
    FIELDS(active, wait, lookreload, giveupwait, flash)

    static const Traits traits;

    void create() override;
    void keyHeld(Key key) override;
    void step() override;
    void animationEnd() override;
    void draw() override;

private:
    void giveUp();
    void follow(Point leader);
    void replaceEmptyGun();
    void turnBody();
};

} // namespace palmora
