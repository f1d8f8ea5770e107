/*
 * Turns one shape element into coats, each a stencil paired with the paint to put through it, in
 * the order they are to be applied. coatsOf picks a builder by tag: boxes and ellipses share
 * rounded, lines and paths share outlined, while grids and text sample their own pictures. Paint
 * is only named here, not resolved. Nothing is drawn either, so the caller must apply the coats in
 * sequence for a stroke to lie over its fill.
 */
#include "bake/svg/shapes.hpp"

#include "bake/words.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace palmora::bake::svg {
namespace {

struct Box {
    Point corner;
    Point size;
};

// Empty means that nothing was said and `none` that no paint is wanted. Neither paints here, but
// fillOf replaces only the empty one.
bool paints(const Style::Written& paint) {
    return !paint.text.empty() && paint.text != "none";
}

/// Black where nothing was said, as in SVG.
Style::Written fillOf(const Style& style) {
    return style.fill.text.empty() ? Style::Written{"ink0", {}} : style.fill;
}

// The root of the determinant is the mean scale. At twice the size in both directions it is the
// root of 4, so a width of 1.5 becomes 3 pixels. Thin strokes are kept at one pixel so that they
// do not vanish.
int strokeWidthOf(const Style& style) {
    return std::max(1, int(std::lround(style.strokeWidth * std::sqrt(std::abs(style.transform.determinant())))));
}

// The default fill applies only without a stroke. A shape that names just a stroke stays hollow,
// unlike in plain SVG.
std::vector<Coat> solid(const Stencil& stencil, const Style& style) {
    if (!paints(style.stroke))
        return {{stencil, fillOf(style)}};
    std::vector<Coat> coats;
    if (paints(style.fill))
        coats.push_back({stencil, style.fill});
    coats.push_back({stencil.rim(strokeWidthOf(style)), style.stroke});
    return coats;
}

// Gives every boxed shape the same form, whether written as `at` or in SVG's own attributes. A
// circle at 5 5 with r 3 has its corner at 2 2 and a size of 6 by 6. An ellipse without `ry` is
// round.
Box boxOf(const Element& element) {
    if (element.has("at")) {
        const std::vector<double> at = element.numbers("at", 4);
        return {{at[0], at[1]}, {at[2], at[3]}};
    }
    if (element.node.tag == "rect")
        return {{element.number("x"), element.number("y")},
                {element.numbers("width", 1)[0], element.numbers("height", 1)[0]}};
    const double across = element.numbers(element.node.tag == "circle" ? "r" : "rx", 1)[0];
    const Point radii{across, element.number("ry", across)};
    return {Point{element.number("cx"), element.number("cy")} - radii, radii * 2};
}

/// A box whose corners are quarter ellipses.
Stencil rounded(const Box& box, Point radii, const Style& style) {
    const Point half = box.size * 0.5;
    // Radii beyond half the box are cut back, so any large radius gives a full ellipse.
    radii = {std::min(radii.x, half.x), std::min(radii.y, half.y)};
    return Stencil::sampled(box.size, style.transform * Transform::translation(box.corner), [&](Point p) {
        // At its true radius a circle of three pixels would be a square.
        const double trim = std::max(radii.x, radii.y) < 2 ? 0.1 : 0;
        // How far the point reaches into the zone of a corner, or 0 along the straight parts. In a
        // circle of three pixels the corner pixel's centre gives 1 and 1: over the true 1.5 that
        // is 0.94 and inside, over the trimmed 1.4 it is 1.01 and cut. With radii of 0 both are 0,
        // and the division is never reached.
        const double x = std::max(0.0, std::abs(p.x - half.x) - (half.x - radii.x));
        const double y = std::max(0.0, std::abs(p.y - half.y) - (half.y - radii.y));
        return x == 0 || y == 0 || std::hypot(x / (radii.x - trim), y / (radii.y - trim)) <= 1;
    });
}

Stencil rectangle(const Element& element, const Style& style) {
    // Small radii are exaggerated: a true radius of 1 would cut no pixel.
    const double rx = element.number("rx");
    // The addition stops growing at 1.25: a radius of 1 becomes 2, a radius of 3 becomes 4.25, and
    // 0 stays a sharp corner.
    const double radius = rx + std::clamp(rx, 0.0, 1.25);
    return rounded(boxOf(element), {radius, radius}, style);
}

std::vector<Point> pointsOf(const Element& element) {
    if (element.node.tag == "line" && !element.has("points"))
        return {{element.number("x1"), element.number("y1")}, {element.number("x2"), element.number("y2")}};
    const std::vector<double> numbers = element.numbers("points");
    if (numbers.size() % 2 != 0)
        element.fail("points come in pairs");
    std::vector<Point> points;
    for (std::size_t i = 0; i < numbers.size(); i += 2)
        points.push_back({numbers[i], numbers[i + 1]});
    return points;
}

std::vector<Coat> outlined(const Element& element, const Style& style) {
    const std::string& tag = element.node.tag;
    std::vector<Contour> contours;
    if (tag == "path")
        contours = parsePath(element.text("d"), element.node.place);
    else
        for (const Point point : pointsOf(element))
            (contours.empty() ? contours.emplace_back() : contours[0]).vertices.push_back({point});
    if (tag == "polygon" && !contours.empty())
        contours[0].closed = true;

    const bool line = tag == "line" || tag == "polyline";
    const bool closed = std::ranges::all_of(contours, &Contour::closed);
    // Shapes that enclose an area and are filled get their stroke from the rim of the stencil, and
    // those without a stroke are only filled. What remains is traced along its contours: lines,
    // open paths with a stroke, and closed ones without a fill.
    if (!line && (!paints(style.stroke) || (closed && paints(style.fill))))
        return solid(Stencil::filled(contours, style.transform, style.evenOdd), style);

    std::vector<Coat> coats;
    // An inherited fill is not enough for a stroked open path; it must name the fill itself.
    if (!line && element.has("fill"))
        coats.push_back({Stencil::filled(contours, style.transform, style.evenOdd), style.fill});
    // A line without a stroke takes the fill colour, so it still shows.
    coats.push_back({Stencil::traced(contours, style.transform, strokeWidthOf(style)),
                     paints(style.stroke) ? style.stroke : fillOf(style)});
    return coats;
}

// Each point covers the unit square to its lower right, before the transform. Any stroke is
// ignored.
std::vector<Coat> dots(const Element& element, const Style& style) {
    std::vector<Coat> coats;
    for (const Point point : pointsOf(element))
        coats.push_back({rounded({point, {1, 1}}, {}, style), fillOf(style)});
    return coats;
}

/// Rows of one length, reflections included.
std::vector<std::string> gridOf(const Element& element) {
    std::vector<std::string> rows;
    std::size_t width = 0;
    for (const std::string& line : split(trimmed(element.node.text), "\n")) {
        rows.push_back(trimmed(line));
        width = std::max(width, rows.back().size());
    }
    const std::vector<std::string> mirror = words(element.text("mirror"));
    const std::string axes = mirror.empty() ? "" : mirror.front();
    // With `odd` the middle row or column is shared and not repeated: `ab` mirrored in x gives
    // `abba`, with `odd` `aba`. Empty rows must not share, as skipping a character would step past
    // their end.
    const int shared = width > 0 && !mirror.empty() && mirror.back() == "odd";
    if (axes.find_first_not_of("xy") != std::string::npos || std::ssize(mirror) > 1 + shared)
        element.fail("a grid's mirror is x, y or xy, perhaps followed by odd");
    // Short rows are filled up with clear cells before the reflection, so all of them turn about
    // the same axis.
    for (std::string& row : rows) {
        row.resize(width, '.');
        if (axes.starts_with('x'))
            row += std::string(row.rbegin() + shared, row.rend());
    }
    // Copied into a vector first, because appending to `rows` while walking it would invalidate
    // the iterators.
    if (axes.ends_with('y'))
        for (const std::string& row : std::vector(rows.rbegin() + shared, rows.rend()))
            rows.push_back(row);
    return rows;
}

std::vector<Coat> pixels(const Element& element, const Style& style) {
    const std::vector<std::string> rows = gridOf(element);
    const Point size{double(rows[0].size()), double(rows.size())};
    const Transform placed = style.transform * Transform::translation({element.number("x"), element.number("y")});
    // Holds the clear cells from the start, so they need no legend entry and get no coat. Every
    // other character gets one coat at its first appearance, covering all its cells at once.
    std::set<char> seen = {'.', ' '};
    std::vector<Coat> coats;
    for (const std::string& row : rows) {
        for (const char cell : row) {
            if (!seen.insert(cell).second)
                continue;
            if (!style.legend.contains(cell))
                element.fail(fmt::format("'{}' is not in the legend", cell));
            // Rows of equal length make the index valid for any point within the size.
            const auto holdsCell = [&](Point p) { return rows[std::size_t(p.y)][std::size_t(p.x)] == cell; };
            coats.push_back({Stencil::sampled(size, placed, holdsCell), style.legend.at(cell)});
        }
    }
    return coats;
}

std::vector<Coat> lettering(const Element& element, const Style& style, const std::vector<BakedFont>& fonts) {
    // The built-in font gets capitals only; a named font takes the text as written.
    const BakedFont* font = element.has("font") ? findFont(fonts, element.text("font")) : &tinyFont();
    if (!font)
        element.fail(fmt::format("unknown font '{}'", element.text("font")));
    std::u32string text = codePoints(element.evaluate(element.node.text));
    if (!element.has("font"))
        text = upperCased(text);
    // Checked before rendering, so that the message can name the letter.
    if (const auto missing = font->firstMissing(text))
        element.fail(fmt::format("the font has no letter U+{:04X}", unsigned(*missing)));

    static const std::map<std::string, double> anchors = {{"start", 0}, {"middle", 0.5}, {"end", 1}};
    const auto anchor = anchors.find(element.text("text-anchor", "start"));
    if (anchor == anchors.end())
        element.fail("text-anchor is start, middle or end");
    const Image picture = font->render(text);
    // Rounding down keeps the letters on whole pixels: a picture 7 wide, centred on 20, moves left
    // by 3 and starts at 17. `y` is the top of the picture, not a baseline.
    const Point corner{element.number("x") - std::floor(picture.width * anchor->second), element.number("y")};
    const auto inked = [&](Point p) { return picture.at(int(p.x), int(p.y)).a != 0; };
    return {{Stencil::sampled({double(picture.width), double(picture.height)},
                              style.transform * Transform::translation(corner), inked),
             fillOf(style)}};
}

} // namespace

std::vector<Coat> coatsOf(const Element& element, const Style& style, const std::vector<BakedFont>& fonts) {
    const std::string& tag = element.node.tag;
    if (tag == "rect")
        return solid(rectangle(element, style), style);
    // The whole size is passed as the radii, and rounded cuts it to half.
    if (tag == "ellipse" || tag == "circle")
        return solid(rounded(boxOf(element), boxOf(element).size, style), style);
    if (tag == "dots")
        return dots(element, style);
    if (tag == "pixels")
        return pixels(element, style);
    if (tag == "text")
        return lettering(element, style, fonts);
    return outlined(element, style);
}

} // namespace palmora::bake::svg
