#pragma once

#include "frame/exits.hpp"
#include "frame/globals.hpp"
#include "playtest/autoplay/hands.hpp"

#include <span>

// What the routes of every act are made of.

namespace palmora::playtest {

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

    /// By a zone or a lift.
    bool takeExitTo(Room room) const;
    bool getIntoCar() const { return use(first(kindOf<objCar>), 64); }
};

/// Onward until the level is done, and then back the way he came, to the car.
void crossLevel(const Walker& walker);

/// Out of a screen of an open area over one edge, through the gap in the undergrowth that its start point marks.
template <Way edge>
void leaveScreen(const Walker& walker) {
    const Point outward = polar(1, 90 * static_cast<int>(edge));
    const Point farOut{roomWidth() / 2 + outward.x * roomWidth(), roomHeight() / 2 + outward.y * roomHeight()};
    const Instance* gap = nearest(kindOf<objStartPoint>, farOut);
    if (!gap)
        return crossLevel(walker);
    walker.walkTo(gap->position() + outward * 48);
}

// The block of flats, which the third and the fifteenth scenes both visit.

/// The telephone is answered from below. After the call he takes the lift down.
void answerPhone(const Walker& walker);
/// Without the call the truck stays shut, so he goes back up for it.
void leaveBlock(const Walker& walker);

struct Route {
    Room room;
    void (*follow)(const Walker&);
};

/// Each act's rooms that ask for more than fighting and leaving.
std::span<const Route> actOneRoutes();
std::span<const Route> actTwoRoutes();
std::span<const Route> actThreeRoutes();
std::span<const Route> actFourRoutes();

} // namespace palmora::playtest
