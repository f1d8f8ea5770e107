/*
 * Watches the living player's swing and knocks the bag away once per swing, with `punch` barring
 * further hits until the attack sprite ends.
 */
#include "world/boxing_bag.hpp"

#include "assets/props.hpp"
#include "assets/sounds.hpp"
#include "combat/melee.hpp"
#include "frame/sound.hpp"
#include "player/player.hpp"

namespace palmora {

const Traits objBoxingBag::traits{.sprite = sprBoxingBag, .depth = -1, .solid = true};

void objBoxingBag::step() {
    const objPlayer* player = livingPlayer();
    if (!player)
        return;
    if (!scrIsAttacking(player->sprite_index))
        punch = false;
    else if (!punch && swingReaches(*this))
        hit(player->position());
}

void objBoxingBag::draw() {
    drawShadow({2, 2});
    drawSelf();
}

void objBoxingBag::hit(Point from) {
    image_speed = 0.2;
    image_angle = directionTo(from, position());
    // A bag hit late in its swing jumps back to frame 2, say from 5, while one on frame 1 carries
    // on.
    image_index = min(image_index, 2);
    sound_play(sndBoxingBag);
    punch = true;
}

REGISTER_KINDS(objBoxingBag);

} // namespace palmora
