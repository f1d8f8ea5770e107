#pragma once

#include "enemies/enemy.hpp"

// The pieces that every enemy's way of hunting the player is made of.

namespace palmora {

/// Steps between routine looks, for those on the move and for those who stand watch.
inline constexpr int lookInterval = 15;
inline constexpr int watchInterval = 8;
/// Steps between the looks of a search, and between the plans of a chase.
inline constexpr int searchInterval = 20;
/// How near a swing or a bite starts.
inline constexpr double strikingDistance = 22;

/// Takes one off a countdown, or answers true if it has already run out.
template <class Number>
bool hasRunOut(Number& countdown) {
    if (countdown <= 0)
        return true;
    --countdown;
    return false;
}

/// It holds from the end of one path until the start of the next.
inline bool pathRanOut(const Instance& walker) {
    return walker.path_position >= 1;
}

inline bool isPlayerDead() {
    return exists<objPlayerDead>();
}

/// While there is no player, as in a finishing move, stops him where he is and answers true. A path still carries him.
bool freezeWithoutPlayer(objEnemy& enemy);
/// Puts him at rest and off his path.
void standDown(objEnemy& enemy);
/// If the player is dead, he stands down and slows to a walk.
void strollIfPlayerDead(objEnemy& enemy);
/// Counts down `alertwait`, and sends him back to the attack when it runs out.
void lungeAgain(objEnemy& enemy);
/// At the end of a path he comes to rest and looks round at once.
void restAtPathEnd(objEnemy& enemy);

/// Looks for the player when `lookreload` has run out, and reacts if he is to be seen. Nothing on the other steps.
std::optional<Sight> routineLook(objEnemy& enemy, Point player, int interval, double marchStep = glanceStep);
inline Alert alertOn(Sight sighting) {
    return sighting == Sight::Clear ? Alert::Attacking : Alert::AcrossFurniture;
}
inline bool isSighting(std::optional<Sight> sight) {
    return sight && sight != Sight::Hidden;
}
inline bool hasPlayerInSight(const objEnemy& enemy) {
    return isOneOf(enemy.alert, Alert::Attacking, Alert::AcrossFurniture);
}

/// Adds that much speed toward the target.
void accelerateToward(Instance& mover, Point target, double gain, double topSpeed);
void brake(Instance& mover);

/// The look that an attacker makes in every step. When it fails he gives chase.
void scrChargeSearch(objEnemy& enemy, Point target);
/// One step of running at the target, and of turning to it once there.
void runAt(objEnemy& enemy, Point target, double topSpeed, double turn);
inline void scrAttack(objEnemy& enemy, Point target) {
    runAt(enemy, target, 3, 20);
}
/// The occasional look of one who hunts hand to hand.
void scrMeleeChaseSearch(objEnemy& enemy, Point target);
/// He goes round furniture, and searches, according to his state.
void trackDown(objEnemy& enemy, Point target);

} // namespace palmora
