#pragma once

#include "player/character.hpp"

namespace palmora {

/// The son on his trip: he staggers, and bursts when the swan's fire touches him. He draws nothing himself. The trip's
/// trail draws him, turns him to the aim point and counts `reload` and `light` down.
struct objSonLSD : Kind<objSonLSD, Character> {
    static constexpr Traits traits = showing(sprSonWalkUnarmedLSD);

    double walkdir = 0;      ///< The phase of his stagger, and of the trail's tints.
    double h1 = 0, h2 = 128; ///< The hues of his gun.
    double amount = 0;       ///< How colourful his shotgun is just now, 0 to 1.
    FIELDS(walkdir, h1, h2, amount)

    Nature nature() const override { return {.legs = sprSonLegsLSD}; }
    double walkingCap() const override { return 2.5 + 0.5 * dcos(walkdir); }

    void step() override;
    void draw() override {}

    void burst(Instance& swanBullet);
    static void collisions(Collisions<objSonLSD>& on) { on.touching<objSwanBullet>(&objSonLSD::burst); }
};

} // namespace palmora
