/*
 * Decides when a way off the floor is open, where it leads and how its arrow is drawn. An
 * objNextroom waits for its alarm before it works; from then on step arms or shuts it, and touched
 * sends the player on through depart. That asks the level controller for the room and marks the
 * player to outlive this one. The lifts share depart and destination but have rules of their own
 * for boarding.
 */
#include "frame/exits.hpp"

#include "assets/building.hpp"
#include "assets/frame.hpp"
#include "frame/camera.hpp"
#include "frame/checkpoint.hpp"
#include "frame/effector.hpp"
#include "frame/way_on.hpp"

namespace palmora {
namespace {

constexpr double arrowInset = 32;

/// An arrow never lies further along its own way than just inside the view.
Point keptInSight(Point at, Way way) {
    // With the view at 100 and 480 wide, a right arrow at 600 is drawn at 548, while one at 500
    // stays put. The other axis is left alone.
    switch (way) {
    case Way::Right: return {min(at.x, view.x + view.width - arrowInset), at.y};
    case Way::Down: return {at.x, min(at.y, view.y + view.height - arrowInset)};
    case Way::Left: return {max(at.x, view.x + arrowInset), at.y};
    case Way::Up: return {at.x, max(at.y, view.y + arrowInset)};
    }
    return at;
}

} // namespace

void carryPlayer(objPlayer& player, Point walkOut, Point shift) {
    player.persistent = true;
    player.addx = walkOut.x;
    player.addy = walkOut.y;
    player.movex = shift.x;
    player.movey = shift.y;
}

void drawArrow(Sprite arrow, Way way, Point at, double bob) {
    const bool sideways = way == Way::Right || way == Way::Left;
    drawSprite(arrow, static_cast<int>(way), at + (sideways ? Point{bob, 0} : Point{0, bob}));
}

bool Exit::countsFloors() const {
    return global.editor;
}

Room Exit::destination() const {
    if (!countsFloors())
        return nextroom;
    // The default of -1 and an index past the last floor both give an empty room. With three
    // floors, 0 to 2 are valid.
    const bool isFloor = nextfloor >= 0 && nextfloor < std::ssize(global.editor_level_floors);
    return isFloor ? global.editor_level_floors[nextfloor] : Room{};
}

// Makes no check of its own, so callers must first see that there is a destination.
void Exit::depart(objPlayer& player, Point walkOut) const {
    requestRoom(destination());
    if (countsFloors())
        global.current_floor = nextfloor;
    carryPlayer(player, walkOut, {movex, movey});
}

void objNextroom::create() {
    sprite_index = sprExitZone;
    depth = -100;
    alarm[0] = 2; // By then the room has said where the exit leads.
}

void objNextroom::timer(int) {
    // A vertical walk wins over a sideways one: addx 3 with addy -2 points up. With both at 0 the
    // arrow points right.
    index = addx < 0 ? Way::Left : Way::Right;
    if (addy != 0)
        index = addy > 0 ? Way::Down : Way::Up;
    dir = 0;
    sprite = sprGoArrow;
    init = true;
}

void objNextroom::roomStart() {
    if (exists<objPlayer>())
        scrCenterOn(playerPosition());
    // A player who arrives standing on the exit must step off it before it works, or it would take
    // him straight on again.
    active = !meets<objPlayer>(position());
}

void objNextroom::keyPressed(Key key) {
    if (key == Key::Right)
        custom_room_goto_next();
}

void objNextroom::step() {
    const objPlayer* player = first<objPlayer>();
    if (!init || !player)
        return;
    const bool inside = overlaps(*player);
    if (enemiesRemain() || exists<objBoss>() || !destination() || isWayOnBarred()) {
        active = false;
        // It does not turn solid around a player who is inside or already past it, which would
        // hold him fast.
        solid = !inside && !liesBehind(*player);
    } else {
        // Once armed it stays so when he steps in, since touched needs it active at that moment.
        active |= !inside;
        solid = false;
    }
    // Comes last because it overrides what the branches above decided.
    scrSpecialCaseSolid();
}

bool objNextroom::liesBehind(const Instance& player) const {
    // The sign tells the side: with addx 5, a player 20 to the right gives 100 and is past the
    // exit. A component of 0 adds nothing.
    return addx * (player.x - x) > 0 || addy * (player.y - y) > 0;
}

/// The tiger guards the den's way on, and the way back leads on as well: nobody leaves until it is driven off.
bool objNextroom::isWayOnBarred() {
    return inRoom(rmTigersDen) && exists<objTigerHead, objTigerAttack>();
}

/// Nobody leaves the court before the call is made. The doors show no arrow meanwhile: they are shut.
void objNextroom::scrSpecialCaseSolid() {
    if (inRoom(rmCourt) && !global.done) {
        solid = true;
        active = false;
    }
}

void objNextroom::touched(objPlayer& player) {
    if (!init)
        return;
    const bool living = &player == livingPlayer();
    if (isLeavingRoom() || player.persistent || !living)
        sprite = sprGreyArrow;
    // The flag dates from an earlier event, so enemies are asked about again.
    if (!active || !living || enemiesRemain())
        return;
    player.endRoll();
    player.alarm[objPlayer::arrivalTimer] = 19;
    player.active = false;
    player.wait = 100;
    depart(player, {addx, addy});
}

void objNextroom::collisions(Collisions<objNextroom>& on) {
    on.touching<objPlayer>(&objNextroom::touched);
}

void drawExitArrow(const Instance& exit, Sprite arrow, Way way, double& phase) {
    const Point at = keptInSight(exit.position(), way);
    drawArrow(arrow, way, at, 2 * dcos(phase));
    signWayOn(exit, at, phase);
    // At 8 degrees a draw, one full bob takes 45 draws.
    phase += 8;
}

void objNextroom::draw() {
    // This hides the arrow alone; touched still takes the player through.
    if (init && active && !isWayBackUnsigned())
        drawExitArrow(*this, sprite, index, dir);
}

REGISTER_KINDS(objNextroom);

} // namespace palmora
