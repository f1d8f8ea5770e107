/*
 * Moves an unarmed enemy one step at a time, with scrGoGetWeapon as the way in. It offers the
 * nearest weapon to fetch, and keepAway runs only if there is no weapon or fetch turns it down. A
 * pick-up goes through scrEnemyGetWeapon, which may destroy the enemy, so nothing here acts on him
 * after it in that step.
 */
#include "enemies/unarmed.hpp"

#include "assets/sounds.hpp"
#include "combat/weapon.hpp"
#include "enemies/arsenal.hpp"
#include "enemies/families.hpp"
#include "enemies/roaming.hpp"
#include "enemies/walking.hpp"
#include "frame/geometry.hpp"
#include "frame/sound.hpp"
#include "frame/walls.hpp"

namespace palmora {

namespace {

constexpr double pickUpDistance = 22;
constexpr double backOffDistance = 64;
constexpr double flyingSpeed = 2;

void scrEnemyGetWeapon(objEnemy& enemy, const objWeapon& item) {
    const Family* family = familyOf(enemy);
    if (!family)
        return;
    if (const Sprite holding = walkSpriteWith(family->parent, item.kind()))
        enemy.sprite_index = holding;
    enemy.ammo = item.ammo;
    if (!scrIsMelee(item.kind()))
        return;
    // The brawler copies position, sprite and direction, so it has to be made before the enemy
    // goes.
    Instance& brawler = spawn(family->brawler, enemy.position());
    brawler.sprite_index = enemy.sprite_index;
    brawler.direction = enemy.direction;
    enemy.destroy();
}

/// Answers whether he is going for it.
bool fetch(objEnemy& enemy, objWeapon& item) {
    enemy.seen = enemy.lookAt(item.position(), stareStep);
    // A weapon still in flight is left alone: one thrown by scrEnemyDropWeapon starts at 2.5 and
    // is refused until it is slower than 2.
    if (enemy.seen == Sight::Hidden || item.speed >= flyingSpeed)
        return false;

    enemy.image_speed = 0.2;
    if (enemy.seen == Sight::Clear) {
        enemy.endPath();
        enemy.setMotion(directionTo(enemy.position(), item.position()), runningPace);
    } else if (!enemy.onPath()) {
        // A route under way is kept, not planned anew at each step.
        scrGoToExact(enemy, item.position());
    }
    if (distance(enemy.position(), item.position()) < pickUpDistance) {
        scrEnemyGetWeapon(enemy, item);
        sound_play(sndPickUpWeapon);
        item.destroy();
    }
    return true;
}

void keepAway(objEnemy& enemy, Point player) {
    const double bearing = directionTo(enemy.position(), player);
    const bool cornered = distance(enemy.position(), player) < backOffDistance;
    enemy.setMotion(cornered ? bearing : scrRotate(enemy.direction, bearing, 10), 0);
    enemy.angle = enemy.direction;
    enemy.image_speed = cornered ? 0.1 : 0;
    if (!cornered)
        return;

    scrMoveSolidOn();
    const Point away = enemy.position() - player;
    const Box floor{0, 0, roomWidth(), roomHeight()};
    // The axes are tried one after the other, so a wall across one still lets him slide along the
    // other: with away at (30, -10) he tries (1, 0), then (0, -1).
    for (const Point shuffle : {Point{1, 0} * sign(away.x), Point{0, 1} * sign(away.y)})
        if (const Point place = enemy.position() + shuffle; floor.contains(place) && enemy.placeFree(place))
            enemy.moveTo(place);
    scrMoveSolidOff();
}

} // namespace

void scrGoGetWeapon(objEnemy& enemy, Point player) {
    reboundFromSolids(enemy, 4);
    objWeapon* item = nearest<objWeapon>(enemy.position());
    if (!item || !fetch(enemy, *item))
        keepAway(enemy, player);
}

} // namespace palmora
