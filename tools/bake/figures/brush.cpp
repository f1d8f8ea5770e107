/*
 * Turns bones, ellipsoids and drawings into pixels seen from above, with z as the height. Each
 * shape visits the square of pixels around it, tests the middle of each and passes those inside to
 * the canvas. `bone`, `lump` and `stamp` plot with a height, so the highest wins. `print` and
 * `decorate` only change colours, so they must come after the shapes they colour and before the
 * part is finished.
 */
#include "bake/figures/brush.hpp"

#include <algorithm>

namespace palmora::bake::figures {
namespace {

/// Wider than any torso.
constexpr double printRadius = 20;

/// Calls `visit` with each pixel within `radius` of `centre` on both axes, and with the middle of that pixel.
template <class Visit>
void forPixelsNear(Vector centre, double radius, Visit visit) {
    // A plain cast would round towards zero and put -0.5 in pixel 0 instead of -1.
    const auto whole = [](double value) { return static_cast<int>(std::floor(value)); };
    for (int y = whole(centre.y - radius); y <= whole(centre.y + radius); ++y)
        for (int x = whole(centre.x - radius); x <= whole(centre.x + radius); ++x)
            visit(x, y, Vector{x + 0.5, y + 0.5});
}

/// Calls `visit` with the pixel, height and letter of each point of a placed drawing that is not clear.
template <class Visit>
void forLetters(const Drawing& drawing, const Brush::Placement& placement, Visit visit) {
    const Vector across = placement.across;
    const Vector down = placement.down;
    const double area = across.x * down.y - across.y * down.x;
    // The area is that of one cell as seen from above. Near 0 the drawing stands edge-on, and the
    // divisions below would blow up.
    if (drawing.empty() || std::abs(area) < 0.05)
        return;
    // Whole pixels keep the drawing's cells in line with the canvas. The height is not rounded.
    const Vector origin{std::round(placement.origin.x), std::round(placement.origin.y), placement.origin.z};
    // True when `across` runs along an axis, so that cells can be read directly.
    const bool square = std::abs(across.x * across.y) < 1e-3;
    const Vector half{drawing.width() / 2.0, drawing.height() / 2.0};
    const Vector middle = origin + across * (half.x - placement.pivot.x) + down * (half.y - placement.pivot.y);
    forPixelsNear(middle, length(half), [&](int x, int y, Vector point) {
        const Vector offset = point - origin;
        // Solves offset = across * column + down * row. With across (0, 1) and down (-1, 0) the
        // area is 1, and the offset (-2.5, 3.5) gives column 3.5 and row 2.5.
        const double column = (offset.x * down.y - offset.y * down.x) / area;
        const double row = (offset.y * across.x - offset.x * across.y) / area;
        // The nudge keeps a value that lies on a cell's edge from falling into the cell before it.
        const Vector cell = placement.pivot + Vector{column + 1e-6, row + 1e-6};
        const char letter = square ? drawing.at(cell.x, cell.y) : drawing.smoothAt(cell.x, cell.y);
        if (letter != Drawing::clear)
            visit(x, y, origin.z + across.z * column + down.z * row, letter);
    });
}

} // namespace

void Brush::bone(Vector from, Vector to, double fromRadius, double toRadius, const Cloth& cloth) const {
    const Vector along = unit(flat(to - from));
    const Vector side = turned(along, 90);
    // A bone that points straight up has no length from above; the minimum keeps the division
    // below defined.
    const double span = std::max(length(flat(to - from)), 1e-6);
    forPixelsNear(mix(from, to, 0.5), span / 2 + std::max(fromRadius, toRadius), [&](int x, int y, Vector point) {
        const double distance = dot(point - from, along);
        // Clamping measures pixels beyond an end from that end, which makes the ends round.
        const double amount = std::clamp(distance / span, 0.0, 1.0);
        const Vector axis = mix(from, to, amount);
        const double radius = std::lerp(fromRadius, toRadius, amount);
        if (length(flat(point - axis)) > radius)
            return;
        // Adding half the height centres the print on the bone's axis.
        const char letter = cloth.print.tiledAt(distance, dot(point - from, side) + cloth.print.height() / 2.0);
        canvas.plot(x, y, axis.z + radius, letter == Drawing::clear ? cloth.colour : body.ink(letter, cloth.print));
    });
}

void Brush::lump(Vector centre, Vector a, Vector b, Vector c, Pixel colour) const {
    const Vector xs{a.x, b.x, c.x};
    const Vector ys{a.y, b.y, c.y};
    const double xx = dot(xs, xs), xy = dot(xs, ys), yy = dot(ys, ys);
    const double top = centre.z + length({a.z, b.z, c.z});
    forPixelsNear(centre, std::sqrt(std::max(xx, yy)), [&](int x, int y, Vector point) {
        const Vector d = point - centre;
        // This is the ellipse's equation multiplied through by its determinant, so a flat shape
        // causes no division by zero. Half axes of 3 along x, 2 along y and 1 along z give 4 dx² +
        // 9 dy² <= 36.
        if (yy * d.x * d.x - 2 * xy * d.x * d.y + xx * d.y * d.y <= xx * yy - xy * xy)
            canvas.plot(x, y, top, colour);
    });
}

void Brush::print(const Drawing& drawing, Vector origin, Vector across) const {
    if (drawing.empty())
        return;
    const Vector down = turned(across, 90);
    forPixelsNear(origin, printRadius, [&](int x, int y, Vector point) {
        const char letter = drawing.tiledAt(dot(point - origin, across), dot(point - origin, down));
        if (letter != Drawing::clear)
            canvas.tint(x, y, body.ink(letter, drawing));
    });
}

void Brush::stamp(const Drawing& drawing, const Placement& placement) const {
    forLetters(drawing, placement,
               [&](int x, int y, double height, char letter) { canvas.plot(x, y, height, body.ink(letter, drawing)); });
}

void Brush::decorate(const Drawing& drawing, const Placement& placement) const {
    forLetters(drawing, placement,
               [&](int x, int y, double, char letter) { canvas.tint(x, y, body.ink(letter, drawing)); });
}

Brush::Placement lyingFlat(Vector pivot, Vector origin, double degrees) {
    return {pivot, origin, heading(degrees), heading(degrees + 90)};
}

} // namespace palmora::bake::figures
