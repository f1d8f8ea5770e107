#pragma once

#include "presentation/film_credits.hpp"

namespace palmora {

/// The son's trip. While it exists the window shows the last frame warped and tinted, and everything takes its trip
/// form. It goes along from room to room, and starts afresh in each.
struct objLSD : Kind<objLSD, CreditsHost> {
    static constexpr Traits traits{.persistent = true};

    double amount = 0;               ///< How far the rim of the picture wobbles.
    double xfactor = 0, yfactor = 0; ///< The higher, the less the picture's centre follows the player.
    FIELDS(amount, xfactor, yfactor)

    void create() override;
    void roomStart() override;
    void keyPressed(Key key) override;
    void step() override;

    /// How much of the picture shows at its middle: all of it, but for a dip to a quarter once every 1800 frames.
    double centreAlpha() const;
    /// Where the middle of the picture is dragged to, in the view.
    Point warpCentre() const;
};

/// Draws the warped picture onto the window, and the overlays over it.
void scrDrawLSD(objLSD& trip);

} // namespace palmora
