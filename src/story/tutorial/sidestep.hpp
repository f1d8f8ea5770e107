#pragma once

#include "frame/walls.hpp"

namespace palmora {

/// Takes the step on each axis on which the place is free.
inline void sidestep(Instance& figure, Point step) {
    scrMoveSolidOn();
    for (const Point part : {Point{step.x, 0}, Point{0, step.y}})
        if (figure.placeFree(figure.position() + part))
            figure.moveBy(part);
}

/// Takes out of the figure's motion whatever would carry it into an obstacle.
inline void stopAtObstacles(Instance& figure) {
    scrMoveSolidOn();
    if (!figure.placeFree(figure.position()))
        return;
    if (!figure.placeFree({figure.x + figure.hspeed, figure.y}))
        figure.hspeed = 0;
    if (!figure.placeFree(figure.position() + figure.velocity()))
        figure.vspeed = 0;
}

} // namespace palmora
