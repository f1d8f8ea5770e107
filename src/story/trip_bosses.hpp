#pragma once

#include "catalog/catalog.hpp"

// What the trip's trail needs to know of the things that the son meets at its end.

namespace palmora {

/// The tiger in its leap.
struct objTigerAttack : Kind<objTigerAttack> {
    bool dead = false;
    double shake = 0; ///< Grows to 10 as it dies.
    double height = 0;
    Sprite head;
    double index = 0; ///< The head's frame.
    FIELDS(dead, shake, height, head, index)
};

/// The body of the two-headed swan.
struct objSwanBossBody : Kind<objSwanBossBody> {
    enum class State { Roaring = 0, Fighting = 1, Dying = 2 };

    State state = State::Roaring;
    FIELDS(state)
};

/// The rainbow that the son climbs from the roof.
struct objRainbow : Kind<objRainbow> {
    double x1 = 0, y1 = 0; ///< Its top left.
    double y2 = 0;         ///< Its foot.
    double dir = 0;
    FIELDS(x1, y1, y2, dir)
};

} // namespace palmora
