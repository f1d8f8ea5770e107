#include "frame/aim.hpp"

#include "frame/effector.hpp"
#include "frame/tutorial.hpp"
#include "player/player.hpp"

#include <cmath>

namespace palmora {
namespace {

constexpr double stickReach = 64;
constexpr double farStickReach = 200;
/// With the pointer at the picture's edge, the player stays just inside the opposite one.
constexpr double lookAheadShare = 0.85;

void setAimPoint(Point point) {
    global.mousex = point.x;
    global.mousey = point.y;
}

Point withinView(Point point) {
    return {clamp(point.x, view.x, view.x + view.width), clamp(point.y, view.y, view.y + view.height)};
}

/// The living player, unless a conversation holds him.
objPlayer* playerFreeToAim() {
    return exists<objConversation>() ? nullptr : livingPlayer();
}

/// A lock overrides the point that the player aims at.
void aimAtOrAtLock(Point point) {
    const Instance* target = global.enemy.get();
    setAimPoint(target ? target->position() : point);
}

void rememberStick(objEffector& controller) {
    if (global.mobile_touch_rightthumb_x != 0)
        controller.lastleftx = global.mobile_touch_rightthumb_x;
    if (global.mobile_touch_rightthumb_y != 0)
        controller.lastlefty = global.mobile_touch_rightthumb_y;
}

/// A new character starts by aiming where he faces.
void pointStickAlong(objEffector& controller, const objPlayer& player) {
    const Point facing = polar(16, player.dir);
    controller.lastleftx = facing.x;
    controller.lastlefty = facing.y;
    controller.aimedFor = player;
}

Point stickAim(const objEffector& controller, Point player) {
    const Point stick{controller.lastleftx, controller.lastlefty};
    if (!isAimingFar())
        return player + polar(stickReach, directionTo({}, stick));
    if (global.mobile_touch_rightthumb_x != 0)
        return player + stick * farStickReach;
    const Point halfway = (global.aim() + player) * 0.5;
    return {std::floor(halfway.x), std::floor(halfway.y)};
}

void drawCursor(const objEffector& controller, Point at, Colour colour, double alpha = 1) {
    const auto stamp = [&](Point offset, Colour tint, double opacity) {
        drawSprite(controller.sprite_index, controller.image_index, at + offset,
                   {.angle = -view.angle, .colour = tint, .alpha = alpha * opacity});
    };
    stamp({1, 1}, colours::black, 0.5);
    stamp({}, colours::black, 0.7); // The rim, without which it is lost on pale floors.
    const Blending glow(Blend::Add);
    stamp({}, colour, 1);
}

void placeAimPoint(objEffector& controller, const objPlayer& player) {
    if (!controller.aimedFor.refersTo(player))
        pointStickAlong(controller, player);
    const Point aimed = withinView(global.xbox ? stickAim(controller, player.position()) : pointerInRoom());
    controller.moveTo(aimed);
    aimAtOrAtLock(aimed);
}

/// Outside menus the system's arrow never shows. While the cursor is elsewhere or gone (a lock, a finishing move, a
/// change of floor) a faint one follows the mouse, so that the player does not lose his hand.
void standInForPointer(const objEffector& controller, bool cursorIsOnPointer) {
    if (exists<objMaskMenu, objCobraMaskMenu, objZazedWeaponMenu, objSonStyleMenu>())
        return;
    hideSystemPointer();
    if (!cursorIsOnPointer && !exists<objConversation>())
        drawCursor(controller, withinView(pointerInRoom()), colours::white, 0.35);
}

} // namespace

bool isAimingFar() {
    return isHeld(Key::Shift) || global.mobile_touch_aimfar;
}

Point mouseLookAhead() {
    const Point pointer = pointerInView();
    const Point onPicture{clamp(pointer.x, 0, view.width), clamp(pointer.y, 0, view.height)};
    return (onPicture - view.size() * 0.5) * lookAheadShare;
}

void resetAimPoint() {
    setAimPoint(pointerInView() - view.size() * 0.5);
}

void followPointer() {
    if (const objPlayer* player = playerFreeToAim(); player && player->active && !global.xbox)
        aimAtOrAtLock(withinView(pointerInRoom()));
}

void aimAndDrawCursor(objEffector& controller) {
    objPlayer* player = playerFreeToAim();
    if (player)
        rememberStick(controller);
    const bool aiming = player && player->active;
    if (aiming) {
        placeAimPoint(controller, *player);
        scrDrawArrows();
        const bool locked = global.xbox ? global.mobile_touch_autoaim : bool(global.enemy);
        drawCursor(controller, global.aim(), locked ? colours::red : colours::white);
    }
    if (!global.xbox)
        standInForPointer(controller, aiming && !global.enemy);
}

} // namespace palmora
