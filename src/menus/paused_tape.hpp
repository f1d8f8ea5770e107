#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// A still picture as a paused videotape shows it: torn bands, colour fringes, and a tracking band full of noise.
struct PausedTape {
    static constexpr int dists = 3;
    static constexpr int lines = 10;

    std::array<double, dists> disty{}; ///< The torn bands.
    std::array<int, dists> distheight{};
    std::array<double, lines> liney{}; ///< The lines of noise.
    double top = 0;                    ///< The tracking band.
    double baseheight = 0;
    RECORD_FIELDS(disty, distheight, liney, top, baseheight)

    void begin();
    /// `factor`, from 0 to 1, is how badly the picture is distorted. `ghost` is the frame before.
    void scrDrawPause(const Surface& still, const Surface& ghost, double factor) const;

private:
    void drawTornPicture(const Surface& still, double factor) const;
    void drawTrackingBand(double factor) const;
};

} // namespace palmora
