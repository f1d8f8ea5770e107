/*
 * Turns shapes into the set of pixels they cover. Each of the three builders transforms its input,
 * works out a box that holds the result, sets up one cell per pixel of that box and marks the
 * covered ones; rim then derives an outline from a finished stencil. Boxes are half-open, so right
 * and bottom lie one past the last pixel. Reading outside the box gives "not covered" and writing
 * there does nothing, so the loops need no clipping of their own.
 */
#include "bake/svg/stencil.hpp"

#include <algorithm>
#include <cmath>

namespace palmora::bake::svg {
namespace {

/// Pixel centres on an edge count as inside on both sides, which keeps symmetric shapes symmetric.
constexpr double tie = 1e-6;

// Floor, since a plain cast would put -0.5 in pixel 0 instead of -1. The clamp must come first,
// because converting a double beyond the range of int is undefined; it also limits how large a box
// can grow.
int pixelOf(double coordinate) {
    constexpr double farthest = 4096;
    return static_cast<int>(std::floor(std::clamp(coordinate, -farthest, farthest)));
}

// Counts the whole pixel under each point, so a shape from x = 0 to x = 3 gets a right bound of 4
// and a spare column that may stay empty.
Bounds boundsOf(const std::vector<Point>& points) {
    Bounds bounds;
    for (const Point p : points)
        bounds =
            bounds.joined({pixelOf(p.x + tie), pixelOf(p.y + tie), pixelOf(p.x + tie) + 1, pixelOf(p.y + tie) + 1});
    return bounds;
}

struct Step {
    int x, y;
    bool corner;
};

/// Adds a pixel to a line, dropping the elbow of any step that a diagonal can make.
void extend(std::vector<Step>& line, Step next) {
    // Two vertices can land on one pixel. It is kept once, and stays a corner if either of them
    // was one.
    if (!line.empty() && line.back().x == next.x && line.back().y == next.y) {
        line.back().corner |= next.corner;
        return;
    }
    // After (0, 0) and (1, 0), the step to (1, 1) touches (0, 0) diagonally, so (1, 0) goes. A
    // pixel marked as a corner stays, which keeps drawn right angles sharp.
    if (line.size() >= 2 && !line.back().corner) {
        const Step& before = line[line.size() - 2];
        if (std::abs(before.x - next.x) == 1 && std::abs(before.y - next.y) == 1)
            line.pop_back();
    }
    line.push_back(next);
}

std::vector<Step> stepsAlong(const Contour& contour, const Transform& transform) {
    std::vector<Step> line;
    // A closed contour gets one more round, and the modulo leads it back to the start: with 3
    // vertices, i = 3 is vertex 0 again.
    for (std::size_t i = 0; i < contour.vertices.size() + contour.closed; ++i) {
        const Contour::Vertex& vertex = contour.vertices[i % contour.vertices.size()];
        // A vertex names a pixel, so its centre is what gets transformed. Mirrored by x -> 4 - x,
        // pixel 0 goes from 0.5 to 3.5 and lands in pixel 3; its left edge would land in pixel 4.
        const Point centre = transform(vertex.at + Point{0.5, 0.5});
        const Step to{pixelOf(centre.x), pixelOf(centre.y), vertex.corner};
        const Step from = line.empty() ? to : line.back();
        // The longer axis sets the number of steps, so neither axis moves more than one pixel at a
        // time and the line has no gaps. From (0, 0) to (4, 2) it passes (1, 1), (2, 1) and (3,
        // 2).
        const int length = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
        for (int step = 1; step < length; ++step)
            extend(line, {from.x + int(std::lround(double(to.x - from.x) * step / length)),
                          from.y + int(std::lround(double(to.y - from.y) * step / length)), false});
        extend(line, to);
    }
    return line;
}

} // namespace

Stencil::Stencil(const Bounds& area) : box(area), cells(std::size_t(area.width()) * area.height()) {}

bool Stencil::covers(int x, int y) const {
    return x >= box.left && x < box.right && y >= box.top && y < box.bottom &&
           cells[std::size_t(y - box.top) * box.width() + x - box.left];
}

void Stencil::set(int x, int y) {
    if (x >= box.left && x < box.right && y >= box.top && y < box.bottom)
        cells[std::size_t(y - box.top) * box.width() + x - box.left] = 1;
}

// Goes backwards from each target pixel to the shape, so scaling up or turning leaves no holes.
// All four corners go into the box because a rotation can make any of them the outermost.
Stencil Stencil::sampled(Point size, const Transform& transform, const std::function<bool(Point)>& inside) {
    Stencil stencil(boundsOf({transform({0, 0}), transform({size.x, 0}), transform({0, size.y}), transform(size)}));
    const Transform back = transform.inverse();
    for (int y = stencil.box.top; y < stencil.box.bottom; ++y) {
        for (int x = stencil.box.left; x < stencil.box.right; ++x) {
            const Point p = back({x + 0.5, y + 0.5});
            if (p.x >= 0 && p.y >= 0 && p.x < size.x && p.y < size.y && inside(p))
                stencil.set(x, y);
        }
    }
    return stencil;
}

// Scans row by row through the pixel centres. Every contour is treated as closed here, whatever
// its `closed` says.
Stencil Stencil::filled(const std::vector<Contour>& contours, const Transform& transform, bool evenOdd) {
    std::vector<Point> starts, ends;
    for (const Contour& contour : contours) {
        for (std::size_t i = 0; i < contour.vertices.size(); ++i) {
            starts.push_back(transform(contour.vertices[i].at));
            ends.push_back(transform(contour.vertices[(i + 1) % contour.vertices.size()].at));
        }
    }
    Stencil stencil(boundsOf(starts));
    for (int y = stencil.box.top; y < stencil.box.bottom; ++y) {
        std::vector<std::pair<double, int>> crossings;
        for (std::size_t i = 0; i < starts.size(); ++i) {
            const Point a = starts[i], b = ends[i];
            // Only one end of the edge may be at or above the centre line. A vertex exactly on the
            // line is thus not counted twice where a contour passes through it, and level edges
            // drop out before the division by b.y - a.y.
            if ((a.y <= y + 0.5) != (b.y <= y + 0.5))
                crossings.emplace_back(a.x + (y + 0.5 - a.y) / (b.y - a.y) * (b.x - a.x), a.y < b.y ? 1 : -1);
        }
        std::ranges::sort(crossings);
        int winding = 0;
        for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
            winding += crossings[i].second;
            // Each crossing changes the winding by 1 up or down, so its parity is that of the
            // number of crossings. A span from 2.0 to 5.0 fills pixels 2, 3 and 4, whose centres
            // lie between the two.
            if (evenOdd ? winding % 2 != 0 : winding != 0)
                for (int x = pixelOf(crossings[i].first + 0.5 - tie); x < pixelOf(crossings[i + 1].first + 0.5 + tie);
                     ++x)
                    stencil.set(x, y);
        }
    }
    return stencil;
}

Stencil Stencil::traced(const std::vector<Contour>& contours, const Transform& transform, int width) {
    std::vector<Bounds> dabs;
    Bounds all;
    for (const Contour& contour : contours) {
        for (const Step step : stepsAlong(contour, transform)) {
            // An odd width is centred on the step; an even one reaches one pixel further left and
            // up, so width 2 covers x - 1 and x.
            const int left = step.x - width / 2, top = step.y - width / 2;
            dabs.push_back({left, top, left + width, top + width});
            all = all.joined(dabs.back());
        }
    }
    Stencil stencil(all);
    const double radius = width / 2.0;
    for (const Bounds& dab : dabs)
        for (int y = 0; y < width; ++y)
            for (int x = 0; x < width; ++x)
                if (std::hypot(x + 0.5 - radius, y + 0.5 - radius) <= radius)
                    stencil.set(dab.left + x, dab.top + y);
    return stencil;
}

// Peels off one layer per round: a pixel stays in the core only if it and its four direct
// neighbours were covered. Pixels at the edge of the box go too, as nothing outside it is covered.
// A 5 by 5 square with width 1 keeps a core of 9 and returns the other 16.
Stencil Stencil::rim(int width) const {
    Stencil core = *this;
    for (int layer = 0; layer < width; ++layer) {
        Stencil smaller(box);
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x)
                if (core.covers(x, y) && core.covers(x - 1, y) && core.covers(x + 1, y) && core.covers(x, y - 1) &&
                    core.covers(x, y + 1))
                    smaller.set(x, y);
        core = std::move(smaller);
    }
    // The core lies within the original and shares its box, so the cells line up and the
    // difference is 0 or 1.
    std::ranges::transform(cells, core.cells, core.cells.begin(), std::minus());
    return core;
}

} // namespace palmora::bake::svg
