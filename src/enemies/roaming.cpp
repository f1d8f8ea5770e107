/*
 * Steers and animates enemies one step at a time. `startResting` sets a way of resting going once;
 * after that `keepResting` carries on patrols and posts, while wanderers live by timer 0, which
 * `scrERandomTurn` sets anew on every call. Heading and speed are chosen first, and
 * `keepOutOfObstacles` then corrects the place that the motion has led to.
 */
#include "enemies/roaming.hpp"

#include "combat/melee.hpp"
#include "enemies/shooting.hpp"
#include "enemies/walking.hpp"
#include "frame/footing.hpp"
#include "frame/walls.hpp"

namespace palmora {

namespace {

constexpr double turnStep = 10;
constexpr double framesPerPixel = 0.1;
constexpr double attackFrameSpeed = 0.5;

} // namespace

double snapHeading(double direction) {
    return roundToInt(direction / turnStep) * turnStep;
}

bool isSquare(double direction) {
    return nearly(direction, roundToInt(direction / 90) * 90);
}

void startResting(objEnemy& enemy, Rest rest) {
    if (rest == Rest::Patrol)
        enemy.speed = 1;
    if (rest == Rest::Wander) {
        enemy.speed = randomIndex(2);
        enemy.direction = random(360);
        enemy.angle = random(360);
        enemy.alarm[0] = random(1, 100);
    }
}

void keepResting(objEnemy& enemy, Rest rest) {
    if (rest == Rest::Patrol)
        scrPatrol(enemy);
    if (rest == Rest::Post && !enemy.isAtPost())
        scrReturnToStart(enemy, enemy.startx, enemy.starty);
}

void scrPatrol(objEnemy& enemy) {
    scrMoveSolidOn();
    const bool blocked = !enemy.placeFree(enemy.position() + polar(8, enemy.direction));
    if (!blocked && enemy.alert == Alert::AtRest)
        enemy.setMotion(snapHeading(enemy.direction), 1);
    // Off the axes he goes on turning even when the way is clear: blocked at 0 with a `diradd` of
    // 1, he passes through 10 and 20 up to 90. Without the snap, a heading of 47 would go from 87
    // to 97 and miss the axis.
    if (blocked || !isSquare(enemy.direction))
        enemy.direction += enemy.diradd * turnStep;
    scrMoveSolidOff();
}

void scrERandomTurn(objEnemy& enemy) {
    if (isOneOf(enemy.alert, Alert::Attacking, Alert::AcrossFurniture)) {
        // A fighter keeps his motion; the timer merely asks again in 5 steps.
        enemy.alarm[0] = 5;
        return;
    }
    enemy.alarm[0] = random(60, 120);
    enemy.angle = random(360);
    enemy.setMotion(enemy.angle, randomIndex(2));
    enemy.image_speed = enemy.speed * framesPerPixel;
    if (enemy.speed == 0)
        enemy.image_index = 0;
}

// Walls must already be solid here, as `bounceAround` sees to.
void reboundFromSolids(Instance& mover, double stepsAhead) {
    const Point ahead = mover.velocity() * stepsAhead;
    if (!mover.placeFree(mover.position() + Point{ahead.x, 0}))
        mover.hspeed *= -1;
    if (!mover.placeFree(mover.position() + Point{0, ahead.y}))
        mover.vspeed *= -1;
}

void turnBackAtRoomEdge(Instance& mover) {
    // The sign of the coordinate gives the way back in, so a second call while he is still outside
    // does not turn him out again.
    if (mover.x < 0 || mover.x > roomWidth())
        mover.hspeed = abs(mover.hspeed) * -sign(mover.x);
    if (mover.y < 0 || mover.y > roomHeight())
        mover.vspeed = abs(mover.vspeed) * -sign(mover.y);
}

void bounceAround(objEnemy& enemy) {
    constexpr double stepsAhead = 3;
    turnBackAtRoomEdge(enemy);
    scrMoveSolidOn();
    if (enemy.speed != 0 && !enemy.placeFree(enemy.position() + enemy.velocity() * stepsAhead))
        reboundFromSolids(enemy, stepsAhead);
    scrMoveSolidOff();
}

void keepOutOfObstacles(objEnemy& enemy) {
    if (enemy.onPath() || (enemy.speed == 0 && enemy.isAtPost()))
        return;
    scrMoveSolidOn();
    const Point from = enemy.previous;
    // The first free place wins, which keeps as much of the motion as possible. Going from (100,
    // 100) to (103, 102) with a wall on the right, he ends at (100, 102) and slides along it.
    for (const Point place : {enemy.position(), Point{enemy.x, from.y}, Point{from.x, enemy.y}, from})
        if (enemy.placeFree(place))
            return enemy.moveTo(place);
    stepClear(enemy);
}

void animate(objEnemy& enemy) {
    if (scrIsShooting(enemy.sprite_index) || scrIsAttacking(enemy.sprite_index))
        enemy.image_speed = attackFrameSpeed;
    else
        enemy.image_speed = (enemy.onPath() ? enemy.path_speed : enemy.speed.get()) * framesPerPixel;
}

} // namespace palmora
