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

/// Anything within `spread` to either side of a value.
inline double around(double value, double spread) {
    return value + random(-spread, spread);
}

/// Any point within `spread` of another, on each axis.
inline Point around(Point point, double spread) {
    return {around(point.x, spread), around(point.y, spread)};
}

/// -1 or 1.
inline int randomSign() {
    return oneIn(2) ? -1 : 1;
}

/// Turns a sliding thing by `rate` degrees for each pixel of its speed: left going down, right going up.
inline void tumble(Instance& thing, double rate) {
    thing.image_angle += sign(thing.vspeed) * thing.speed * rate;
}

} // namespace palmora
