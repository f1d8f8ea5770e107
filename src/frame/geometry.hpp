#pragma once

#include "runtime/maths.hpp"

namespace palmora {

/// The two parts of rotated({dx, dy}, angle): an offset in a sprite's own frame, turned with the sprite.
inline double scrPosDirX(double dx, double dy, double angle) {
    return rotated({dx, dy}, angle).x;
}
inline double scrPosDirY(double dx, double dy, double angle) {
    return rotated({dx, dy}, angle).y;
}

/// Turns an angle toward a target by at most `step`, the shorter way round. The result is not wrapped; the next call
/// takes anything above 359 as 0 and anything below 0 as 359.
constexpr double scrRotate(double current, double target, double step) {
    if (current > 359)
        current = 0;
    else if (current < 0)
        current = 359;
    double turn = target - current;
    if (turn > 180)
        turn -= 360;
    else if (turn < -180)
        turn += 360;
    return current + clamp(turn, -step, step);
}

} // namespace palmora
