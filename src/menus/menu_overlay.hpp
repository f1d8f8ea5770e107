#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// How a menu screen comes and goes: out of black, through white, to the picture, and back the same way.
struct MenuScreen : Extends<MenuScreen> {
    /// The change of each layer in one frame.
    struct Rates {
        double sweep;
        double glow;
    };

    bool fade = false; ///< The screen is being left.
    double alpha1 = 1; ///< The black sweep.
    double alpha2 = 1; ///< The white glow.
    FIELDS(fade, alpha1, alpha2)

    void fadeIn(Rates rates);
    /// Answers true once the screen was already black.
    bool fadeOut(Rates rates);
    /// Both draw in the room's coordinates.
    void drawFadeLayers() const;
    static void drawGrainAndVignette(double strength = 1);
};

/// While the mouse is in use and has just moved: the row of a menu that it lies on, given the first row.
std::optional<int> rowPointedAt(const Box& firstRow, int rows);

/// Steps through a menu of that many rows, and round its ends.
inline int stepThrough(int row, int change, int rows) {
    return (row + change + rows) % rows;
}

} // namespace palmora
