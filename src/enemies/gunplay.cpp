/*
 * Runs one step of an armed enemy as a state machine on his alert. Resting and path ends are
 * settled first, then a look may change the alert, and only then do charging, aiming and chasing
 * act on it, so a sighting is answered in the same step. The chase style decides what happens once
 * the player is hidden, with chasereload spacing out the attempts.
 */
#include "enemies/gunplay.hpp"

#include "enemies/pursuit.hpp"
#include "enemies/shooting.hpp"
#include "enemies/walking.hpp"
#include "frame/geometry.hpp"

namespace palmora {

namespace {

constexpr double chargeDistance = 120;
constexpr double snapAimDistance = 80;
constexpr double firingRange = 280;
constexpr double aimTurn = 10;
constexpr int cautiousInterval = 30;

/// From afar his aim is on the target at once; close up it has to swing round.
void aim(objEnemy& gunman, Point target, bool close) {
    const double bearing = directionTo(gunman.position(), target);
    gunman.angle = close ? scrRotate(gunman.angle, bearing, aimTurn) : bearing;
}

void fireWhenReady(objEnemy& gunman) {
    if (hasRunOut(gunman.reload))
        scrEnemyShoot(gunman, gunman.angle);
}

// At a distance of 100 he brakes and swings his aim round; at 200 he aims at once and speeds up.
// The look at the end may change his alert.
void scrCharge(objEnemy& gunman, Point target) {
    const bool close = distance(gunman.position(), target) <= chargeDistance;
    aim(gunman, target, close);
    if (close) {
        brake(gunman);
        gunman.direction = gunman.angle;
    } else {
        accelerateToward(gunman, target, 0.25, 3);
    }
    fireWhenReady(gunman);
    scrChargeSearch(gunman, target);
}

// At 300 he chases, at 200 he stands and aims at once, at 60 he turns by aimTurn. Without ammo he
// still aims.
void scrEnemyAim(objEnemy& gunman, Point target) {
    const double away = distance(gunman.position(), target);
    if (away > firingRange)
        return scrChase(gunman, target);
    gunman.speed = 0;
    aim(gunman, target, away <= snapAimDistance);
    if (gunman.ammo > 0)
        fireWhenReady(gunman);
}

// A Dogged gunman does nothing here; keepChasing plans his next path.
void reachPathEnd(objEnemy& gunman, Chase chase) {
    if (isOneOf(chase, Chase::Brief, Chase::Lumbering))
        restAtPathEnd(gunman);
    else if (chase == Chase::Cautious && pathRanOut(gunman) && gunman.alert == Alert::Searching)
        standDown(gunman);
}

void loseSight(objEnemy& gunman, Point player, Rest rest, Chase chase) {
    if (chase == Chase::Brief) {
        // Zero lets chaseBriefly start the run later in this same step.
        gunman.chasereload = 0;
        gunman.alert = rest == Rest::Post ? Alert::Waiting : Alert::LostSight;
        return;
    }
    gunman.alert = Alert::Searching;
    if (chase == Chase::Cautious) {
        gunman.chasereload = 0;
        // Planned here because keepChasing would want a glimpse of the player first.
        scrChase(gunman, player);
    }
}

void chaseBriefly(objEnemy& gunman, Point player, Rest rest) {
    if (gunman.alert == Alert::Searching && !gunman.onPath())
        gunman.alert = rest == Rest::Wander ? Alert::Waiting : Alert::AtRest;
    if (gunman.alert < Alert::Waiting || !hasRunOut(gunman.chasereload))
        return;
    gunman.chasereload = searchInterval;
    scrChase(gunman, player);
    // Still at LostSight, he drops to Waiting and has one more run after the interval; from
    // Waiting he goes to Searching, which ends the runs.
    gunman.alert = gunman.alert == Alert::LostSight ? Alert::Waiting : Alert::Searching;
}

void keepChasing(objEnemy& gunman, Point player, Chase chase) {
    if (gunman.alert != Alert::Searching || !hasRunOut(gunman.chasereload))
        return;
    const bool cautious = chase == Chase::Cautious;
    gunman.chasereload = cautious ? cautiousInterval : searchInterval;
    if (!cautious || gunman.lookAt(player, glanceStep) != Sight::Hidden)
        scrChase(gunman, player);
}

void engage(objEnemy& gunman, Point player, Rest rest) {
    if (gunman.alert == Alert::Attacking)
        scrCharge(gunman, player);
    // Tested afresh, because the look that ends scrCharge may have just changed the alert to this.
    if (gunman.alert != Alert::AcrossFurniture)
        return;
    if (rest == Rest::Wander) {
        gunman.endPath();
        gunman.speed = 0;
    }
    scrEnemyAim(gunman, player);
}

} // namespace

void fightWithGun(objEnemy& gunman, Point player, Rest rest, Chase chase) {
    if (gunman.alert == Alert::AtRest)
        keepResting(gunman, rest);
    lungeAgain(gunman);
    reachPathEnd(gunman, chase);

    const std::optional<Sight> sight = routineLook(gunman, player, rest == Rest::Post ? watchInterval : lookInterval);
    if (rest == Rest::Post && isSighting(sight))
        gunman.endPath();
    // An empty result, when no look was due, does not equal Hidden, so sight is lost only on a
    // step when he looked.
    if (sight == Sight::Hidden && hasPlayerInSight(gunman))
        loseSight(gunman, player, rest, chase);
    strollIfPlayerDead(gunman);

    engage(gunman, player, rest);
    if (chase == Chase::Brief)
        chaseBriefly(gunman, player, rest);
    else
        keepChasing(gunman, player, chase);
    animate(gunman);
}

} // namespace palmora
