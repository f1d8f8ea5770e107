#include "playtest/autoplay/routes.hpp"

#include "frame/exits.hpp"
#include "frame/globals.hpp"

namespace palmora::playtest {

namespace {

/// One frame of a route.
struct Walker {
    Hands& hands;
    const objPlayer& player;

    void walkTo(Point place) const {
        hands.aim(player, place);
        hands.walk(player, place);
    }

    /// Each of these answers false, and does nothing, if there is no such thing to go to.
    bool walkTo(const Instance* thing) const {
        if (thing)
            walkTo(thing->position());
        return thing != nullptr;
    }

    bool use(const Instance* thing, double reach = 32) const {
        if (walkTo(thing) && distance(player.position(), thing->position()) < reach)
            hands.tap(Key::MouseLeft);
        return thing != nullptr;
    }

    bool takeExitTo(Room room) const;
    bool getIntoCar() const { return use(first(kindOf<objCar>), 64); }
};

bool Walker::takeExitTo(Room room) const {
    for (const objNextroom& zone : all<objNextroom>()) {
        if (zone.nextroom != room)
            continue;
        const Box& area = zone.bounds();
        const Point middle = Point{area.left + area.right, area.top + area.bottom} * 0.5;
        // One that he has just come through has to be stepped out of first.
        walkTo(zone.active ? middle : middle - Point{1.0 * sign(zone.addx), 1.0 * sign(zone.addy)} * 48);
        return true;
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

} // namespace

void followRoute(Hands& hands, const objPlayer& player) {
    crossLevel({hands, player});
}

} // namespace palmora::playtest
