/*
 * Shows a bag that the player can carry off once the floor is quiet and global.done is set; a
 * click within reach swaps his sprite and destroys the bag.
 */
#include "story/money_bag.hpp"

#include "assets/figures.hpp"
#include "assets/frame.hpp"
#include "assets/sounds.hpp"
#include "frame/exits.hpp"
#include "frame/globals.hpp"
#include "frame/sound.hpp"

namespace palmora {

namespace {

constexpr double reach = 40;

} // namespace

void objMoneyBag::create() {
    sprite_index = sprMoneyBag;
    image_speed = 0;
    depth = 1;
}

bool objMoneyBag::isUnguarded() const {
    // An objEBullet still about keeps the bag guarded even after the last enemy has gone.
    return on && !enemiesRemain() && !exists<objEBullet>();
}

void objMoneyBag::keyPressed(Key key) {
    objPlayer* player = livingPlayer();
    if (!isOneOf(key, Key::MouseLeft, Key::MouseRight) || !global.done || !isUnguarded() || !player ||
        distance(player->position(), position()) >= reach)
        return;
    sound_play(sndPickUpWeapon);
    player->sprite_index = sprHenchmanWalkBag;
    player->image_speed = 0;
    destroy();
}

void objMoneyBag::draw() {
    drawSpriteWithShadow(sprite_index, image_index, position() - Point{1, 1}, {});
    if (!isUnguarded())
        return;
    dir += 4;
    // The abs keeps the arrow's offset between -16 and -18 and repeats the bob every 180 degrees,
    // or 45 draws.
    if (global.done)
        drawArrow(sprArrow, Way::Down, position(), -16 - abs(2 * dcos(dir)));
}

REGISTER_KINDS(objMoneyBag);

} // namespace palmora
