#pragma once

#include "catalog/catalog.hpp"

// Setting small things flying: bullets, shells, blood, debris and particles never aim themselves.

namespace palmora {

inline Instance& launch(KindId kind, Point at, double direction, double speed) {
    Instance& thing = spawn(kind, at);
    thing.setMotion(direction, speed);
    return thing;
}

/// The same, turned the way it flies.
inline Instance& launchFacing(KindId kind, Point at, double direction, double speed) {
    Instance& thing = launch(kind, at, direction, speed);
    thing.image_angle = direction;
    return thing;
}

/// Launches in any direction, at any speed in a range.
inline Instance& scatter(KindId kind, Point at, double slowest, double fastest) {
    const double direction = random(360);
    return launch(kind, at, direction, random(slowest, fastest));
}

/// Launches within `spread` degrees of a direction, turned the way it flies, at any speed in a range.
inline Instance& spray(KindId kind, Point at, double direction, double spread, double slowest, double fastest) {
    const double heading = direction + random(-spread, spread);
    return launchFacing(kind, at, heading, random(slowest, fastest));
}

/// Anything within `spread` to either side of a value.
inline double around(double value, double spread) {
    return value + random(-spread, spread);
}

/// Any point within `spread` of another, on each axis.
inline Point around(Point point, double spread) {
    return {around(point.x, spread), around(point.y, spread)};
}

/// Launches from any point within `spread` of a centre, away from it, at any speed in a range.
inline Instance& burstFrom(KindId kind, Point centre, double spread, double slowest, double fastest) {
    const Point at = around(centre, spread);
    return launch(kind, at, directionTo(centre, at), random(slowest, fastest));
}

/// -1 or 1.
inline int randomSign() {
    return oneIn(2) ? -1 : 1;
}

/// Turns a sliding thing by `rate` degrees for each pixel of its speed: left going down, right going up.
inline void tumble(Instance& thing, double rate) {
    thing.image_angle += sign(thing.vspeed) * thing.speed * rate;
}

/// Takes back the step that ran into the obstacle, and reverses the motion on each axis that it blocks.
inline void bounceOff(Instance& thing, const Instance& obstacle) {
    const Point step = thing.position() - thing.previous;
    const bool blocksX = thing.overlaps(obstacle, thing.previous + Point{step.x, 0});
    const bool blocksY = thing.overlaps(obstacle, thing.previous + Point{0, step.y});
    thing.moveTo(thing.previous);
    if (blocksX || !blocksY)
        thing.hspeed *= -1;
    if (blocksY || !blocksX)
        thing.vspeed *= -1;
}

} // namespace palmora
