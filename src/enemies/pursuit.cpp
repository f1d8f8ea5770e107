/*
 * Supplies the moves from which an enemy's step is built: looking, charging, planning a chase and
 * giving up. They work together through his alert, which a look sets and later calls read, while
 * countdowns such as lookreload and checkreload keep the costlier looks apart. Most expect a
 * target's position from the caller, who must make sure that there is one.
 */
#include "enemies/pursuit.hpp"

#include "enemies/roaming.hpp"
#include "enemies/walking.hpp"
#include "frame/geometry.hpp"

namespace palmora {

namespace {

bool scrIsDodger(KindId kind) {
    return kind == kindOf<objColombianDodger>;
}

} // namespace

// True tells the caller to end its step there, before anything that needs the player.
bool freezeWithoutPlayer(objEnemy& enemy) {
    if (exists<objPlayer>())
        return false;
    enemy.alert = Alert::AtRest;
    enemy.speed = 0;
    animate(enemy);
    return true;
}

void standDown(objEnemy& enemy) {
    enemy.alert = Alert::AtRest;
    enemy.endPath();
}

void strollIfPlayerDead(objEnemy& enemy) {
    if (!isPlayerDead())
        return;
    standDown(enemy);
    // Keeps only the sign: a run at 3 becomes a walk at 1, and a man standing still stays so.
    enemy.speed = sign(enemy.speed);
}

void lungeAgain(objEnemy& enemy) {
    // The off test comes first, so a disabled countdown is not decremented. Set to 10, it passes
    // ten calls and makes him attack on the eleventh.
    if (enemy.alertwait == objEnemy::off || enemy.alertwait-- > 0)
        return;
    enemy.endPath();
    enemy.alert = Alert::Attacking;
}

void restAtPathEnd(objEnemy& enemy) {
    if (!pathRanOut(enemy))
        return;
    standDown(enemy);
    // Makes his next routine look due at once.
    enemy.lookreload = 0;
}

// An empty answer means that no look was due; Hidden means that he looked in vain. Hidden leaves
// the alert alone, for the caller to settle.
std::optional<Sight> routineLook(objEnemy& enemy, Point player, int interval, double marchStep) {
    if (!hasRunOut(enemy.lookreload))
        return std::nullopt;
    enemy.lookreload = interval;
    enemy.seen = enemy.lookAt(player, marchStep);
    if (enemy.seen != Sight::Hidden)
        enemy.alert = alertOn(enemy.seen);
    return enemy.seen;
}

void accelerateToward(Instance& mover, Point target, double gain, double topSpeed) {
    const Point motion = mover.velocity() + polar(gain, directionTo(mover.position(), target));
    mover.hspeed = motion.x;
    mover.vspeed = motion.y;
    // The cap shortens the motion but keeps its new heading, so he curves toward the target: 3 to
    // the right plus 0.25 upward is still a speed of 3, slightly turned.
    mover.speed = min(mover.speed, topSpeed);
}

void brake(Instance& mover) {
    mover.speed = approach(mover.speed, 0, 0.25);
}

void scrChargeSearch(objEnemy& enemy, Point target) {
    enemy.checkreload = 0;
    if (enemy.lookAt(target, stareStep) != Sight::Hidden) {
        enemy.alert = alertOn(enemy.check);
        enemy.endPath();
        // Lets lungeAgain renew the attack after ten steps, whatever the alert has become by then.
        if (enemy.check == Sight::Clear)
            enemy.alertwait = 10;
        return;
    }
    enemy.speed = 0;
    // A man already put to rest just stops.
    if (enemy.alert != Alert::AtRest) {
        enemy.alert = Alert::Searching;
        scrChase(enemy, target);
    }
}

void runAt(objEnemy& enemy, Point target, double topSpeed, double turn) {
    constexpr double closingDistance = 12;
    if (distance(enemy.position(), target) > closingDistance) {
        accelerateToward(enemy, target, 0.5, topSpeed);
    } else {
        brake(enemy);
        enemy.direction = scrRotate(enemy.direction, directionTo(enemy.position(), target), turn);
    }
    scrChargeSearch(enemy, target);
}

void scrMeleeChaseSearch(objEnemy& enemy, Point target) {
    if (!hasRunOut(enemy.checkreload))
        return;
    enemy.checkreload = searchInterval;

    const Sight sight = enemy.lookAt(target, stareStep);
    if (sight == Sight::Clear) {
        enemy.endPath();
        enemy.alert = Alert::Attacking;
        enemy.setMotion(directionTo(enemy.position(), target), 2);
    } else if (sight == Sight::Hidden && !enemy.onPath()) {
        enemy.alert = Alert::AtRest;
        enemy.setMotion(snapHeading(enemy.direction), 1);
    }

    // Settled before standDown ends the path, since the last test needs the answer as it was. A
    // dodger does not give up but plans a new path.
    const bool givesUp = pathRanOut(enemy) && !scrIsDodger(enemy.kind());
    if (givesUp) {
        standDown(enemy);
        enemy.findwall = true;
    }
    // Furniture in between brings a new chase even if he has just stood down.
    if (sight == Sight::AcrossFurniture || (pathRanOut(enemy) && !givesUp)) {
        scrChase(enemy, target);
        enemy.alert = Alert::Searching;
    }
}

void trackDown(objEnemy& enemy, Point target) {
    if (enemy.alert == Alert::AcrossFurniture) {
        scrChase(enemy, target);
        enemy.alert = Alert::Searching;
    }
    // Not an else: a chase begun just above is checked in the same step.
    if (enemy.alert == Alert::Searching)
        scrMeleeChaseSearch(enemy, target);
}

} // namespace palmora
