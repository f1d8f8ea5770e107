#pragma once

#include "bake/image.hpp"
#include "bake/svg/geometry.hpp"

namespace palmora::bake::svg {

/// The pixels that a shape covers, whether or not they are on the canvas.
class Stencil {
public:
    Stencil() = default;

    /// The pixels whose centres pass `inside`, which is asked about points of the box (0, 0) to `size`.
    static Stencil sampled(Point size, const Transform& transform, const std::function<bool(Point)>& inside);
    static Stencil filled(const std::vector<Contour>& contours, const Transform& transform, bool evenOdd);
    /// Lines through the pixels that the vertices name.
    static Stencil traced(const std::vector<Contour>& contours, const Transform& transform, int width);

    /// The covered pixels within `width` of the edge.
    Stencil rim(int width) const;

    bool covers(int x, int y) const;
    const Bounds& bounds() const { return box; }

private:
    explicit Stencil(const Bounds& area);
    void set(int x, int y);

    Bounds box;
    std::vector<std::uint8_t> cells;
};

} // namespace palmora::bake::svg
