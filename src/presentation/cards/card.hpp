#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// A screen between levels. It comes up from black, and goes back to black once `fade` is set or timer 0 runs out.
struct Card : Extends<Card> {
    static constexpr Traits traits{.depth = -1000};
    static constexpr double fullyShown = 180;

    double dir = 0;    ///< The phase of every pulse and wobble.
    double amount = 0; ///< From black to fully shown.
    bool fade = false;
    FIELDS(dir, amount, fade)

    void timer(int) override { fade = true; }

protected:
    /// How much `amount` changes in a frame.
    struct FadeRates {
        double in = 5;
        double out = 5;
    };

    bool hasFadedOut() const { return fade && atMost(amount, 0); }
    /// Moves the fade on by one frame, and draws it.
    void drawFade(FadeRates rates, Colour drained = colours::pink);
    /// Moves the phase on, and rocks the picture with it.
    void sway();
    /// Grain, and a rim that takes that colour out of the picture.
    static void drawWear(Colour rim);
};

} // namespace palmora
