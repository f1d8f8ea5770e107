#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// The subway car of the writer's ride: how fast it runs, how hard it shakes, and the station sliding away outside.
struct objTrain : Kind<objTrain> {
    /// Under the car's floor, over the dark around it.
    static constexpr Traits traits{.depth = 1500};

    double trainspeed = 0;   ///< Pixels a step.
    double rumble = 0;       ///< The shake it gives the view.
    double stationalpha = 1; ///< How much of the station still shows.
    int wait = 60;           ///< Steps before it pulls out.
    double myx = 0;          ///< How far the station has scrolled, 0 to 480.
    Sprite bg = {};
    FIELDS(trainspeed, rumble, stationalpha, wait, myx, bg)

    void create() override;
    void step() override;
    void draw() override;

private:
    void rush();
    void sweepLight(bool mayStartAgain);
};

} // namespace palmora
