#pragma once

#include "player/character.hpp"

namespace palmora {

/// The dodge roll of the zebra and the son. Bullets pass through a rolling character.
struct Roll {
    int rollreload = 0; ///< Until the next one.
    double rolldir = 0;
    Sprite weapon; ///< The walk to come back to.
    RECORD_FIELDS(rollreload, rolldir, weapon)

    /// Dives the way that he is steered, or else the way he aims, if he is free to.
    void start(Character& roller, Sprite rolling);
    /// Call it in every step. It answers true if he was rolling, and then he does nothing else.
    bool step(Character& roller, Sprite rolling);
    /// He stands up where he is, if he was rolling.
    void end(Character& roller, Sprite rolling) const;
};

} // namespace palmora
