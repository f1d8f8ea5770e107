/*
 * Measures how many pixels a draw list fills. Each triangle is cut against the four edges of its
 * target in turn, and the area of what remains is added to the sum; a clear adds the whole target
 * instead. Triangles that overlap are each counted in full, so the result can exceed the target's
 * size.
 */
#include "fill.hpp"

#include "runtime/system.hpp"

#include <cmath>

namespace palmora::bench {

namespace {

using Polygon = std::vector<Point>;

/// The part of the polygon on the side of the edge where `inside` holds, by walking its sides once.
Polygon clipped(const Polygon& polygon, const auto& inside, const auto& crossing) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point from = polygon[i];
        const Point to = polygon[(i + 1) % polygon.size()];
        if (inside(from))
            kept.push_back(from);
        // A side is cut only when its ends lie on different sides of the edge, so they differ in
        // the coordinate that the crossing divides by.
        if (inside(from) != inside(to))
            kept.push_back(crossing(from, to));
    }
    return kept;
}

double areaWithin(Polygon polygon, Point size) {
    const auto onX = [](double edge) {
        return [edge](Point from, Point to) { return from + (to - from) * ((edge - from.x) / (to.x - from.x)); };
    };
    const auto onY = [](double edge) {
        return [edge](Point from, Point to) { return from + (to - from) * ((edge - from.y) / (to.y - from.y)); };
    };
    polygon = clipped(
        polygon, [](Point p) { return p.x >= 0; }, onX(0));
    polygon = clipped(
        polygon, [&](Point p) { return p.x <= size.x; }, onX(size.x));
    polygon = clipped(
        polygon, [](Point p) { return p.y >= 0; }, onY(0));
    polygon = clipped(
        polygon, [&](Point p) { return p.y <= size.y; }, onY(size.y));
    // The cross products add up to twice the signed area: (0,0), (4,0), (0,2) gives 8, so the area
    // is 4. The sign follows the winding, hence the abs, and a polygon that was clipped away
    // entirely gives 0.
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point a = polygon[i];
        const Point b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

} // namespace

double pixelsFilled(const DrawList& frame) {
    double filled = 0;
    for (const DrawBatch& batch : frame.batches) {
        const Point size = batch.target ? Point{1.0 * batch.target.width(), 1.0 * batch.target.height()} : windowSize();
        if (batch.clear) {
            filled += size.x * size.y;
            continue;
        }
        const auto corner = [&](int index) {
            // The indices count from the batch's first vertex, not from the start of the frame's
            // vertices.
            const DrawVertex& vertex = frame.vertices[batch.firstVertex + frame.indices[batch.firstIndex + index]];
            return Point{vertex.x, vertex.y};
        };
        // Left-over indices that make no whole triangle are ignored: a count of 7 gives two
        // triangles.
        for (int i = 0; i + 2 < batch.indexCount; i += 3)
            filled += areaWithin({corner(i), corner(i + 1), corner(i + 2)}, size);
    }
    return filled;
}

} // namespace palmora::bench
