#pragma once

#include "assets/scenery.hpp"
#include "frame/globals.hpp"
#include "frame/lettering.hpp"

// What weather, light, water, plants and animals have in common.

namespace palmora {

inline constexpr double groundDepth = 30;   ///< On the floor, under its litter.
inline constexpr double canopyDepth = -110; ///< Over walls and awnings.
inline constexpr double weatherDepth = -200;
inline constexpr double lightingDepth = -300; ///< Over all of the room, under the level's overlays.

/// The shape of the instance in another colour.
inline Look tinted(const Instance& instance, Tint colour) {
    Look look = instance.look();
    look.colour = colour;
    return look;
}

/// The same look, larger by that much on both axes and turned on by that many degrees.
inline Look swollen(Look look, double growth, double turn = 0) {
    look.xscale += growth;
    look.yscale += growth;
    look.angle += turn;
    return look;
}

/// The view in its own coordinates, with a margin on every side.
inline Box screenArea(double margin = 0) {
    return {-margin, -margin, view.width + margin, view.height + margin};
}

/// The view in the room's coordinates, with a margin on every side.
inline Box viewArea(double margin = 0) {
    return screenArea(margin).movedBy(view.corner());
}

inline Box roomArea(double margin = 0) {
    return {-margin, -margin, roomWidth() + margin, roomHeight() + margin};
}

inline Point randomPointIn(const Box& box) {
    return {random(box.left, box.right), random(box.top, box.bottom)};
}

/// Any bright colour, with a saturation below that one.
inline Colour randomHue(double saturation) {
    const double hue = random(255);
    return hsv(hue, random(saturation), 255);
}

/// Moves a value by whole steps, so that it comes to rest at its target or less than a step below it.
inline double creepToward(double value, double target, double step) {
    if (below(value, target))
        value += step;
    return above(value, target) ? value - step : value;
}

/// A picture that is painted anew in every step from what it showed in the step before.
class FeedbackPicture {
public:
    FeedbackPicture() = default;
    explicit FeedbackPicture(Point size) : current_(size.x, size.y), previous_(size.x, size.y) {}

    const Surface& current() const { return current_; }
    const Surface& previous() const { return previous_; }
    /// Makes the current picture the previous one. The new current one must then be cleared or painted all over.
    void turnOver() { std::swap(current_, previous_); }

private:
    Surface current_, previous_;
};

} // namespace palmora
