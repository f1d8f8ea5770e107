#include "runtime/internal.hpp"
#include "runtime/surface.hpp"
#include "runtime/system.hpp"

#include <algorithm>
#include <array>
#include <set>

namespace palmora {

namespace {

bool sparing = true;

constexpr std::uint8_t opaque = 255;

bool isUntextured(const DrawBatch& batch) {
    return batch.page == DrawBatch::noPage && !batch.source;
}

std::span<const DrawVertex> verticesOf(const DrawList& frame, const DrawBatch& batch) {
    return {frame.vertices.data() + batch.firstVertex, static_cast<std::size_t>(batch.vertexCount)};
}

/// Plain colour at full strength comes out the same whatever lay beneath it.
bool isOpaqueColour(const DrawList& frame, const DrawBatch& batch) {
    return !batch.clear && isUntextured(batch) && batch.blend == Blend::Normal &&
           std::ranges::all_of(verticesOf(frame, batch), [](const DrawVertex& vertex) { return vertex.a == opaque; });
}

/// Whether every pixel that the batch touches ends up the same whatever the target held.
bool overwrites(const DrawList& frame, const DrawBatch& batch) {
    return batch.blend == Blend::Replace || isOpaqueColour(frame, batch);
}

Point sizeOf(const Surface& target) {
    return target ? Point{1.0 * target.width(), 1.0 * target.height()} : windowSize();
}

/// Whether the corners, in order round a quad, hold the point. Also on a side counts.
bool holds(const std::array<Point, 4>& quad, Point point) {
    double sign = 0;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const Point from = quad[i];
        const Point to = quad[(i + 1) % quad.size()];
        const double side = (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
        if (side * sign < 0)
            return false;
        if (side != 0)
            sign = side;
    }
    return true;
}

/// Whether the quad turns the same way at every corner.
bool isConvex(const std::array<Point, 4>& quad) {
    double sign = 0;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const Point in = quad[(i + 1) % quad.size()] - quad[i];
        const Point out = quad[(i + 2) % quad.size()] - quad[(i + 1) % quad.size()];
        const double turn = in.x * out.y - in.y * out.x;
        if (turn == 0 || turn * sign < 0)
            return false;
        sign = turn;
    }
    return true;
}

/// The batch's quads, as fans of four emit them: triangles (a, b, c) and (a, c, d). Upright ones go into `upright`;
/// the answer is whether one of them, turned or not, covers the whole target by itself.
bool collectQuads(const DrawList& frame, const DrawBatch& batch, Point size, std::vector<Box>& upright) {
    const std::array<Point, 4> target{Point{0, 0}, Point{size.x, 0}, Point{size.x, size.y}, Point{0, size.y}};
    const int* index = frame.indices.data() + batch.firstIndex;
    for (int i = 0; i + 6 <= batch.indexCount; i += 6) {
        if (index[i + 3] != index[i] || index[i + 4] != index[i + 2])
            continue;
        const auto at = [&](int k) {
            const DrawVertex& vertex = frame.vertices[batch.firstVertex + index[k]];
            return Point{vertex.x, vertex.y};
        };
        const std::array<Point, 4> quad{at(i), at(i + 1), at(i + 2), at(i + 5)};
        const auto [a, b, c, d] = quad;
        // A convex quad holds a rectangle when it holds its corners.
        if (isConvex(quad) && std::ranges::all_of(target, [&](Point corner) { return holds(quad, corner); }))
            return true;
        if ((a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x) ||
            (a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y))
            upright.push_back({min(a.x, c.x), min(a.y, c.y), max(a.x, c.x), max(a.y, c.y)});
    }
    return false;
}

/// Whether the rectangles together leave no part of the area uncovered.
bool coverAll(const std::vector<Box>& rectangles, Point size) {
    std::set<double> xs{0, size.x}, ys{0, size.y};
    for (const Box& box : rectangles) {
        xs.insert(clamp(box.left, 0, size.x));
        xs.insert(clamp(box.right, 0, size.x));
        ys.insert(clamp(box.top, 0, size.y));
        ys.insert(clamp(box.bottom, 0, size.y));
    }
    // Each cell between neighbouring edges lies wholly inside or outside each rectangle; its centre tells which.
    for (auto x = xs.begin(); std::next(x) != xs.end(); ++x)
        for (auto y = ys.begin(); std::next(y) != ys.end(); ++y) {
            const Point centre{(*x + *std::next(x)) / 2, (*y + *std::next(y)) / 2};
            if (std::ranges::none_of(rectangles, [&](const Box& box) { return box.contains(centre); }))
                return false;
        }
    return true;
}

/// Whether what the clear puts down is painted over before anything blends with it or reads it.
bool isHidden(const DrawList& frame, std::size_t clear) {
    constexpr int mostRectangles = 32;
    const Surface& target = frame.batches[clear].target;
    std::vector<Box> covered;
    for (std::size_t i = clear + 1; i < frame.batches.size() && covered.size() <= mostRectangles; ++i) {
        const DrawBatch& batch = frame.batches[i];
        if (batch.source == target && target)
            return false;
        if (batch.target != target)
            continue;
        if (batch.clear)
            return true;
        if (!overwrites(frame, batch))
            return false;
        if (collectQuads(frame, batch, sizeOf(target), covered) || coverAll(covered, sizeOf(target)))
            return true;
    }
    return false;
}

} // namespace

void spareFill(bool on) {
    sparing = on;
}

void internal::spareFill(DrawList& frame) {
    if (!sparing)
        return;
    for (DrawBatch& batch : frame.batches)
        if (isOpaqueColour(frame, batch))
            batch.blend = Blend::Replace;
    for (std::size_t i = frame.batches.size(); i-- > 0;)
        if (frame.batches[i].clear && isHidden(frame, i))
            frame.batches.erase(frame.batches.begin() + static_cast<std::ptrdiff_t>(i));
}

} // namespace palmora
