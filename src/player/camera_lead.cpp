// The view does not sit on the character: it eases toward a point ahead of his aim.

#include "frame/aim.hpp"
#include "frame/camera.hpp"
#include "frame/globals.hpp"
#include "player/character.hpp"
#include "world/waves.hpp"

namespace palmora {

namespace {

constexpr double stickLookAhead = 200;

/// On the boat the view rides the swell.
Point seaSway() {
    const objWaves* sea = first<objWaves>();
    return {0, sea ? 16 * dcos(sea->dir / 2) : 0};
}

} // namespace

void Character::scrAim() {
    if (active) {
        easeViewToward(cameraTarget(), 0.1);
        tiltViewFor(position());
        keepViewInRoom();
    }
    scrLimitView();
}

Point Character::leadAlong(double heading, Point factors) {
    xfactor = factors.x;
    yfactor = factors.y;
    const Point lead = polar(24, heading);
    return position() + Point{lead.x * xfactor, lead.y * yfactor};
}

Point Character::cameraTarget() {
    if (!isAimingFar())
        return leadAlong(dir, {1, 1}) + seaSway();

    xfactor = yfactor = 2;
    if (!global.xbox)
        return position() + mouseLookAhead();
    dir = directionTo({}, {global.mobile_touch_leftthumb_x, global.mobile_touch_leftthumb_y});
    return position() + Point{global.mobile_touch_rightthumb_x, global.mobile_touch_rightthumb_y} * stickLookAhead;
}

} // namespace palmora
