#pragma once

#include "enemies/enemy.hpp"
#include "enemies/weapons.hpp"

// How enemies get about when they are not on a path.

namespace palmora {

/// How one passes the time.
enum class Rest {
    Post,   ///< He stands, and returns there when he has been drawn away.
    Patrol, ///< He walks along the axes, and turns at walls.
    Wander, ///< Timer 0 picks a new heading now and then.
};

/// Gives a new enemy the motion that goes with his way of resting.
void startResting(objEnemy& enemy, Rest rest);
/// One step of it.
void keepResting(objEnemy& enemy, Rest rest);

void scrPatrol(objEnemy& enemy);
void scrERandomTurn(objEnemy& enemy);

/// Reverses each part of the motion that would be in something solid after that many steps.
void reboundFromSolids(Instance& mover, double stepsAhead);
void turnBackAtRoomEdge(Instance& mover);
/// Turns him back at the room's edges and a little before any wall.
void bounceAround(objEnemy& enemy);
/// Takes back whatever part of this step's motion carried him into something solid, such as glass he charges at.
/// If a path has left him in it, he steps clear.
void keepOutOfObstacles(objEnemy& enemy);

/// Sets the frame speed: an attack plays at its own rate, a walk keeps time with the feet.
void animate(objEnemy& enemy);

/// To the nearest 10 degrees, the step by which patrols turn.
double snapHeading(double direction);
bool isSquare(double direction);

/// The base of every enemy who moves about by himself, between his family and his kind.
template <class Parent>
struct Roamer : Extends<Roamer<Parent>, Parent> {
    void endStep() override {
        // Patrols and dogs turn only at walls, and would stroll off a floor that has none.
        if (this->alert == Alert::AtRest)
            turnBackAtRoomEdge(*this);
        keepOutOfObstacles(*this);
        Parent::endStep();
    }
    void animationEnd() override { scrEnemyEndAttack(*this); }
};

} // namespace palmora
