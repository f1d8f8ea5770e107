#pragma once

#include "bake/figures/body.hpp"
#include "bake/figures/canvas.hpp"

namespace palmora::bake::figures {

/// Somebody, holding something, doing something.
struct Figure {
    const Body* body = nullptr;
    const Thing* weapon = nullptr; ///< None for empty hands.
    const Pose* pose = nullptr;
};

/// Paints a figure at a frame of its pose. With a `pin`, the figure is moved so that its head is exactly there.
void paint(Canvas& canvas, const Figure& figure, double frame, std::optional<Vector> pin, const ByName<Thing>& things);

} // namespace palmora::bake::figures
