#pragma once

#include "playtest/stage.hpp"

#include <string>

namespace palmora::bench {

/// What a stretch of frames held, on average and for each district.
struct Load {
    double enemies = 0;
    double attacking = 0;
    double chasing = 0;
    double bullets = 0; ///< In the air.
    double walls = 0;
    double props = 0; ///< Particles included.

    /// Empty while the floor is as crowded and as busy as it is meant to be.
    std::string shortfall() const;
};

/// A fight that never ends. Each district of the floor has 1,500 wall pieces, 500 props and particles, and 40 gunmen
/// of all families who look for, chase and shoot at a player who runs in circles through four rooms.
class CrowdedFloor : public playtest::Stage {
public:
    /// The fight is already in full swing.
    explicit CrowdedFloor(int districts, bool rendered = false);

    /// Runs on for a few seconds.
    Load sampleLoad();

private:
    int districts_;
};

} // namespace palmora::bench
