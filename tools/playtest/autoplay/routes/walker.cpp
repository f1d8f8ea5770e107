#include "playtest/autoplay/routes/walker.hpp"

#include "runtime/snapshot.hpp"

namespace palmora::playtest {

bool Walker::takeExitTo(Room room) const {
    // One that he has just come out of has to be left before it works again.
    for (const objNextroom& zone : all<objNextroom>()) {
        if (zone.destination() != room)
            continue;
        const Box& area = zone.bounds();
        const Point middle = Point{area.left + area.right, area.top + area.bottom} * 0.5;
        walkTo(zone.active ? middle : middle - Point{1.0 * sign(zone.addx), 1.0 * sign(zone.addy)} * 48);
        return true;
    }
    for (const KindId kind : {kindOf<objElevator>, kindOf<objEditorElevator>}) {
        for (Instance& lift : all(kind)) {
            if (static_cast<const Exit&>(lift).destination() != room)
                continue;
            const bool hasJustArrived = findField(lift, "wait")->read().number() != 0;
            walkTo(lift.position() + rotated({36, hasJustArrived ? 104.0 : 36.0}, lift.image_angle));
            return true;
        }
    }
    return false;
}

/// Onward until the level is done, and then back the way he came, to the car.
void crossLevel(const Walker& walker) {
    if (!global.done)
        walker.takeExitTo(roomAfter(currentRoom()));
    else if (!walker.getIntoCar())
        walker.takeExitTo(roomBefore(currentRoom()));
}

/// The telephone is answered from below. After the call he takes the lift down.
void answerPhone(const Walker& walker) {
    const Instance* phone = first(kindOf<objCobraPhone>);
    if (!phone || global.done) {
        walker.takeExitTo(roomAfter(currentRoom()));
        return;
    }
    walker.walkTo(phone->position() + Point{0, 20});
    if (phone->overlaps(walker.player, phone->position() + Point{0, 8}))
        walker.hands.tap(Key::MouseLeft);
}

/// Without the call the truck stays shut, so he goes back up for it.
void leaveBlock(const Walker& walker) {
    if (global.done)
        walker.getIntoCar();
    else
        walker.takeExitTo(roomBefore(currentRoom()));
}

} // namespace palmora::playtest
