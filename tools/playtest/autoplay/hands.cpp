/*
 * Turns a wish to look or go somewhere into pointer moves and key presses for the current frame,
 * with a short random detour when walking gets nowhere.
 */
#include "playtest/autoplay/hands.hpp"

namespace palmora::playtest {

void Hands::tap(Key key, int everyFrames) {
    if (stepCount() % everyFrames == 0)
        press(key);
}

void Hands::aim(const objPlayer& player, Point at) {
    constexpr double wellInsideTheView = 96;
    game_.pointAt(player.position() + polar(wellInsideTheView, directionTo(player.position(), at)));
}

void Hands::walk(const objPlayer& player, Point goal, double reach) {
    // The distance test comes first, so frames spent waiting at the goal do not count as being
    // stuck.
    if (distance(player.position(), goal) > reach + 4 && isStuck(player.position())) {
        wriggle_ = polar(100, roll(360));
        wriggleFrames_ = 6 + roll(12);
    }
    if (wriggleFrames_ > 0) {
        --wriggleFrames_;
        steer(player, player.position() + wriggle_);
    } else {
        steer(player, map.nextStop(player.position(), goal, reach));
    }
}

bool Hands::isStuck(Point at) {
    constexpr int patience = 45;
    if (distance(at, lastSeenAt_) > 6) {
        lastSeenAt_ = at;
        framesThere_ = 0;
    }
    return ++framesThere_ % patience == 0;
}

/// Lets go of a key once the slide that follows would reach the point.
void Hands::steer(const objPlayer& player, Point toward) {
    const auto push = [this](double gap, double speed, Key back, Key forth) {
        // The slide is reckoned as the speed squared: 20 away at speed 4 leaves 4 and the key
        // stays down, while at speed 5 it leaves -5 and the opposite key brakes.
        const double remaining = gap - speed * abs(speed);
        if (abs(remaining) > 1)
            press(remaining < 0 ? back : forth);
    };
    push(toward.x - player.x, player.myxspeed, Key::A, Key::D);
    push(toward.y - player.y, player.myyspeed, Key::W, Key::S);
}

} // namespace palmora::playtest
