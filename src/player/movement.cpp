/*
 * Walks the player step by step, with a speed and a collision test for each axis.
 * scrPlayerMoveKeyboard steers both speeds, trims them on a diagonal, animates the figure, and
 * then strides along x and after that along y while the walls are solid. scrMoveGlide sends a
 * given offset through the same strides without touching the speeds.
 */
#include "player/movement.hpp"

#include "frame/walls.hpp"
#include "player/controls.hpp"
#include "player/hands.hpp"

namespace palmora {

namespace {

constexpr double acceleration = 0.5;
constexpr double diagonalAllowance = 2; ///< By how much the two speeds together may exceed the cap.
constexpr double cornerReach = 8;       ///< A corner this near is slipped round.
constexpr double roomMargin = 64;
constexpr double legFrames = 15;

/// The next speed along one axis.
double steered(double speed, bool back, bool forth, double cap) {
    // A speed may pass the cap for one step: with a cap of 3, 2.8 goes to 3.3 and then to 3.
    if (back)
        speed = speed > -cap ? speed - acceleration : -cap;
    if (forth)
        speed = speed < cap ? speed + acceleration : cap;
    if (back || forth)
        return speed;
    if (speed > 0)
        return speed - acceleration;
    return speed < -acceleration ? speed + acceleration : 0;
}

void animateWalk(objPlayer& player) {
    const double pace = abs(player.myxspeed) + abs(player.myyspeed);
    player.legindex = pace == 0 ? 0 : player.legindex + pace * 0.1 * player.factor;
    if (player.legindex > legFrames)
        player.legindex -= legFrames;
    if (scrIsWalking(player))
        swayBody(player, pace * 0.05);
    player.legdir = directionTo({}, {player.myxspeed, player.myyspeed});
}

/// Takes a stride along one axis. Blocked while going straight, he side-steps toward a near corner, or else closes the
/// gap, which is the one case that answers false.
bool stride(objPlayer& player, Point offset, bool straight) {
    if (offset == Point{})
        return true;
    const Point from = player.position();
    if (player.placeFree(from + offset)) {
        player.moveBy(offset);
        return true;
    }
    // On a diagonal the blocked axis just gives up its move, and the other carries him along the
    // wall. Answering true keeps his speed, so he moves on once the wall ends.
    if (!straight)
        return true;

    const Point across = offset.x != 0 ? Point{0, 1} : Point{1, 0};
    for (const Point side : {across * -1, across}) {
        // Blocked to the right, he tries y - 8 first and then y + 8. Where there is room he moves
        // aside by `myspeed`, and the stride itself waits for a later step.
        const Point sideStep = from + side * player.myspeed;
        if (player.placeFree(from + offset + side * cornerReach) && player.placeFree(sideStep)) {
            player.moveTo(sideStep);
            return true;
        }
    }
    player.moveToContact(directionTo({}, offset), distance({}, offset));
    return false;
}

} // namespace

void scrPlayerMoveKeyboard(objPlayer& player, double cap) {
    double& xspeed = player.myxspeed;
    double& yspeed = player.myyspeed;
    if (exists<objConversation, objEditorConversation>()) {
        xspeed = yspeed = 0;
        return;
    }
    player.myspeed = cap;
    player.factor = 1;

    const Steering steering = steeringKeysAndStick();
    xspeed = steered(xspeed, steering.left, steering.right, cap);
    yspeed = steered(yspeed, steering.up, steering.down, cap);
    // Both speeds shrink alike, which keeps the heading. With a cap of 3 and both at 3, the sum of
    // 6 falls below 5 after ten rounds, leaving about 2.45 each.
    while (abs(xspeed) + abs(yspeed) > cap + diagonalAllowance) {
        xspeed *= 0.98;
        yspeed *= 0.98;
    }
    animateWalk(player);

    scrMoveSolidOn();
    if (!stride(player, {xspeed, 0}, yspeed == 0))
        xspeed = 0;
    if (!stride(player, {0, yspeed}, xspeed == 0))
        yspeed = 0;
    player.x = clamp(player.x, -roomMargin, roomWidth() + roomMargin);
    player.y = clamp(player.y, -roomMargin, roomHeight() + roomMargin);
    scrMoveSolidOff();
}

void swayBody(Instance& walker, double frames) {
    walker.image_index = wrap(walker.image_index + frames, frameCount(walker.sprite_index));
}

void scrMoveGlide(objPlayer& player, Point offset) {
    stride(player, {offset.x, 0}, offset.y == 0);
    stride(player, {0, offset.y}, offset.x == 0);
}

} // namespace palmora
