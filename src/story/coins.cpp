/*
 * Throws coins out from a point as launched instances that scatter around a heading and slow down
 * by friction.
 */
#include "story/coins.hpp"

#include "assets/fans.hpp"
#include "combat/launch.hpp"

namespace palmora {
namespace {

Instance& tossCoin(Point at, double direction, double speed, double friction) {
    const Point from = at - Point{random(2), random(2)};
    Instance& coin = launch(kindOf<objChange>, from, around(direction, 20), speed);
    coin.image_angle = random(360);
    coin.friction = friction;
    return coin;
}

} // namespace

/// Money on a counter.
struct objChange : Kind<objChange> {
    static constexpr Traits traits{.sprite = sprChange, .depth = 1};

    // Holds the coin on one frame, so the one spillCoins picks stays.
    void create() override { image_speed = 0; }
};

// Each handful is one coin and two small ones, so 2 handfuls toss 6; zero or less tosses none.
void spillCoins(Point at, double direction, int handfuls) {
    for (; handfuls > 0; --handfuls) {
        tossCoin(at, direction, random(1, 2), 0.1);
        for (int small = 0; small < 2; ++small)
            tossCoin(at, direction, random(2), 0.15).image_index = random(1, 2);
    }
}

REGISTER_KINDS(objChange);

} // namespace palmora
