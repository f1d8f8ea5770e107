/*
 * Takes a vehicle through letting its character out and, once the objective is met, taking the
 * player in and asking for the next room. Each step runs the arrival first and then, if
 * global.done is set and there is a player, the departure. `on`, `done` and `wait` carry the
 * arrival, while `enter`, the current sprite and `start` carry the departure. Sedan orders its
 * driver out during set-up, whereas ChoiceVehicle leaves `on` at Wait until something else gives
 * the order.
 */
#include "story/vehicles/level_vehicle.hpp"

#include "assets/sounds.hpp"
#include "combat/launch.hpp"
#include "frame/camera.hpp"
#include "frame/checkpoint.hpp"
#include "frame/globals.hpp"
#include "frame/sound.hpp"
#include "frame/story.hpp"
#include "frame/way_on.hpp"
#include "runtime/snapshot.hpp"
#include "story/scene.hpp"

namespace palmora {
namespace {

constexpr double walkingPace = 2;
constexpr double welcomeDistance = 80;
constexpr double seatDistance = 12;

} // namespace

void walkFromVehicle(Actor& walker, double heading) {
    walker.moveBy(polar(walkingPace, heading));
    walker.legindex += 0.35;
    walker.image_index += 0.2;
}

void LevelVehicle::create() {
    image_speed = 0;
    // A restored vehicle must not be set up again, or it would spawn a second floor piece.
    if (!isRestoring())
        setUp();
}

void LevelVehicle::setUp() {
    Instance& floor = spawn(model().floor, position());
    floor.image_angle = image_angle;
    bottom = floor;
    // Somebody is already walking about, so a later LetOut order will be ignored.
    if (scrMovingPlayerExists())
        done = Arrival::Over;
}

void LevelVehicle::keepPlaceholder() {
    if (!exists<objPlayer>())
        leavePlayerPlaceholder(position());
}

void LevelVehicle::step() {
    arrive();
    // Looked up after arrive(), which may just have replaced the player.
    if (objPlayer* player = first<objPlayer>(); player && global.done)
        depart(*player);
}

// ---- The door ----

bool LevelVehicle::isNear(const objPlayer& player, Point point) {
    return player.visible && distance(player.position(), point) < welcomeDistance;
}

void LevelVehicle::signWhileWaiting() {
    if (!global.done)
        return;
    signWayOn(*this, position(), signPhase_);
    signPhase_ += 4;
}

void LevelVehicle::openDoor() {
    const Door door = model().door;
    // Heard only as the door leaves 0, so holding it open or reopening it halfway is silent.
    if (doorOpening() == 0)
        sound_play(sndCarOpen);
    doorOpening() = approach(doorOpening(), door.open, door.welcoming);
}

void LevelVehicle::closeDoor(double rate) {
    double& opening = doorOpening();
    if (above(opening, rate)) {
        opening -= rate;
    } else if (opening > 0) {
        // The door must land on exactly 0: openDoor() tests for that before its sound, and
        // ChoiceVehicle::getReady() before the engine. From 6 at 0.25 a step that takes 24 steps.
        opening = 0;
        sound_play(sndCarClose);
    }
}

// ---- Arrival ----

void LevelVehicle::arrive() {
    const Door door = model().door;
    if (on == Order::LetOut && done == Arrival::Inside) {
        if (below(doorOpening(), door.open)) {
            // Moves the door directly instead of through openDoor(), so an arrival makes no
            // opening sound.
            doorOpening() = approach(doorOpening(), door.open, door.lettingOut);
        } else {
            destroyAll<objPlayerDead>();
            my_id = createCharacter();
            // The block below already runs in this step. With 18 steps at a pace of 2 he walks 36,
            // and the arrival finishes one step later.
            wait = model().walkOutSteps;
            done = Arrival::WalkingOut;
        }
    }
    if (wait > 0) {
        --wait;
        walkOut();
    } else if (done == Arrival::WalkingOut) {
        finishArrival();
        // Saved after finishArrival(), when he is active and `done` is Over.
        scrSaveFloor();
    }
    // Once the objective is met the door belongs to workDoorFor(), and closing it here as well
    // would pull against it.
    if (done == Arrival::Over && !global.done)
        closeDoor(door.lettingOut);
}

objPlayer& LevelVehicle::spawnCharacter(KindId character) {
    // The reference cast throws std::bad_cast if the kind is not a player.
    auto& player = dynamic_cast<objPlayer&>(spawn(character, position()));
    player.active = false;
    player.dir = doorSide();
    return player;
}

void LevelVehicle::walkOut() {
    if (objPlayer* player = my_id.get()) {
        player->direction = player->legdir = doorSide();
        walkFromVehicle(*player, doorSide());
    }
}

void LevelVehicle::finishArrival() {
    if (objPlayer* player = my_id.get())
        player->active = true;
    done = Arrival::Over;
    on = Order::Obeyed;
}

// ---- Departure ----

void LevelVehicle::depart(objPlayer& player) {
    workDoorFor(player);
    // With its own mask cleared the vehicle is tested by its wider sprite, so he can touch it
    // although the narrower solid mask stops him.
    mask_index = Sprite{};
    if (enter || overlaps(player))
        takeIn(player);
    mask_index = model().mask;
}

void LevelVehicle::takeIn(objPlayer& player) {
    // Stays set, so from now on depart() comes here without an overlap, and he walks in unaided.
    enter = true;
    player.endRoll();
    // Otherwise the body would block his way to the seat.
    solid = false;
    for (objPlayer& anyone : all<objPlayer>())
        anyone.active = false;
    if (distance(player.position(), position()) > seatDistance) {
        player.moveBy(polar(walkingPace, directionTo(player.position(), position())));
    } else {
        player.visible = false;
        runEngine();
    }
}

void LevelVehicle::runEngine() {
    // The starting sprite doubles as the flag that the engine runs, so the sound and the frame
    // reset happen once.
    if (!isStarting()) {
        if (!getReady())
            return;
        sound_play(sndCarStart);
        sprite_index = model().starting;
        image_index = 0;
    }
    image_index = approach(image_index, model().lastStartFrame, 0.25);
    if (countDown(start))
        requestNextStoryRoom();
}

// ---- Sedans ----

void Sedan::setUp() {
    Base::setUp();
    if (exists<objPlayer>())
        return;
    scrCenterOn(position());
    // The roof hides him from here until finishArrival() lowers it.
    depth = overFigures;
    expectDriver();
}

void Sedan::expectDriver() {
    on = Order::LetOut;
    keepPlaceholder();
}

void Sedan::finishArrival() {
    Base::finishArrival();
    depth = underFigures;
}

void Sedan::workDoorFor(const objPlayer& player) {
    if (!enter && isNear(player, {x + 6 * dcos(image_angle), y}))
        openDoor();
    else
        closeDoor(model().door.closing);
}

void Sedan::takeIn(objPlayer& player) {
    depth = overFigures;
    Base::takeIn(player);
}

void Sedan::draw() {
    constexpr Point hinge{14, -22};
    drawSprite(model().parked, 0, position() + Point{1, 1}, look().shadow()); // Headlights cast none.
    drawSelf();
    drawSprite(doorSprite(), 0, position() + rotated(hinge, image_angle), {.angle = image_angle - 10 * doorindex});
    signWhileWaiting();
}

// ---- Vehicles that wait for a menu ----

void ChoiceVehicle::setUp() {
    destroyAll<objPlayerDead>();
    Base::setUp();
    keepPlaceholder();
}

void ChoiceVehicle::step() {
    if (speed <= 0)
        Base::step();
}

void ChoiceVehicle::workDoorFor(const objPlayer& player) {
    // Once the engine runs the door must be left alone: the van keeps its opening in image_index,
    // which runEngine() is then advancing.
    if (isNear(player, position()))
        openDoor();
    else if (!isStarting())
        closeDoor(model().door.closing);
}

bool ChoiceVehicle::getReady() {
    closeDoor(model().door.closing);
    return doorOpening() == 0;
}

Point ChoiceVehicle::shakenPosition() const {
    return isStarting() ? around(position(), 0.5) : position();
}

REGISTER_KINDS(objCar);

} // namespace palmora
