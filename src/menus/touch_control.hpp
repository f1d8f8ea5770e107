#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// What the on-screen sticks and buttons share. The start-up object creates them from the layout. They turn fingers
/// into the key events that the keyboard gives, so the rest of the game need not know about touch.
struct TouchControl : Extends<TouchControl> {
    static constexpr int noFinger = -1;
    static constexpr double pressedShare = 0.9; ///< Of its scale, under a finger.

    double first_xscale = 1, first_yscale = 1; ///< Its scale at rest.
    std::string button_name;
    bool right = false; ///< The stick that aims.
    int finger = noFinger;
    bool can = false;      ///< Its finger is being followed.
    double real_alpha = 0; ///< The opacity that it fades up to.
    int settling = 0;      ///< Frames until it springs back after a release.
    FIELDS(first_xscale, first_yscale, button_name, right, finger, can, real_alpha, settling)

    void create() override;
    void step() override;
    void draw() override;

protected:
    /// Takes the first free finger that has just come down on it.
    bool bindNewTouch(const std::function<bool(Point)>& covers);
    void unbind();

    Point restScale() const { return {first_xscale, first_yscale}; }
    bool hasSettled() const { return finger == noFinger && settling == 0; }
    void easeScale(Point target, double share);
};

} // namespace palmora
