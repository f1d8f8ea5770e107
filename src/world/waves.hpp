#pragma once

#include "world/scenery.hpp"

namespace palmora {

/// The sea around the boat. It stays fixed on the screen, and the camera rides its swell.
struct objWaves : Kind<objWaves> {
    static constexpr double seaDepth = 1500; ///< Between the background and the deck.
    static constexpr Traits traits{.depth = seaDepth};

    std::vector<double> index; ///< The frame of each column of waves.
    double wavey = 0;          ///< How far the rows have rolled down the picture.
    double dir = 0;            ///< The phase of the swell.
    FeedbackPicture wake;      ///< At half the view's size.
    FIELDS(index, wavey, dir)

    void create() override;
    void step() override;
    void draw() override;

private:
    /// Both rows, in the units of the wake times the zoom.
    void drawCrests(double zoom) const;
};

} // namespace palmora
