/*
 * Turns SVG transform and path text into matrices and runs of straight pieces. `Transform::parse`
 * multiplies the named transforms in the order written. `PathReader` walks the data once, keeping
 * the pen, the base for relative coordinates and the last curve's handle up to date; lines, curves
 * and arcs all end in `lineTo`, which adds the vertices. Malformed input throws `ContentError`
 * with the given place.
 */
#include "bake/svg/geometry.hpp"

#include "bake/words.hpp"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace palmora::bake::svg {
namespace {

Transform transformNamed(const std::string& name, const std::vector<double>& n, const Place& place) {
    if (name == "translate" && (n.size() == 1 || n.size() == 2))
        return Transform::translation({n[0], n.size() == 2 ? n[1] : 0});
    if (name == "scale" && (n.size() == 1 || n.size() == 2))
        return {n.front(), 0, 0, n.back(), 0, 0};
    if (name == "rotate" && n.size() == 1)
        return Transform::rotation(n[0]);
    // The rightmost factor acts first: the centre goes to the origin, the turn is made, and the
    // centre goes back.
    if (name == "rotate" && n.size() == 3)
        return Transform::translation({n[1], n[2]}) * Transform::rotation(n[0]) *
               Transform::translation({-n[1], -n[2]});
    if (name == "skewX" && n.size() == 1)
        return {1, 0, std::tan(n[0] * degree), 1, 0, 0};
    if (name == "skewY" && n.size() == 1)
        return {1, std::tan(n[0] * degree), 0, 1, 0, 0};
    if (name == "matrix" && n.size() == 6)
        return {n[0], n[1], n[2], n[3], n[4], n[5]};
    throw ContentError(place, fmt::format("no transform '{}' takes {} number(s)", name, n.size()));
}

class PathReader {
public:
    PathReader(std::string_view data, const Place& where) : rest(data), place(where) {}

    std::vector<Contour> read() {
        // A command stays in force for further numbers, so `L1 1 2 2` draws two lines.
        for (char command = 0; skipBlanks();) {
            if (std::isalpha(rest[0] & 0xff)) {
                command = rest[0];
                rest.remove_prefix(1);
            } else if (std::toupper(command) == 'Z') {
                throw ContentError(place, "numbers follow a Z in the path");
            }
            if (contours.empty() && std::toupper(command) != 'M')
                throw ContentError(place, "a path starts with M");
            // Fixed for the whole command: all points of a relative curve count from where the pen
            // stood at its start.
            base = std::islower(command) ? pen : Point{};
            obey(char(std::toupper(command)));
            // Further pairs after a move are lines: `m1 1 2 2` moves to (1, 1) and draws to (3,
            // 3).
            if (std::toupper(command) == 'M')
                command = command == 'M' ? 'L' : 'l';
        }
        return std::move(contours);
    }

private:
    static constexpr int curveSteps = 48;

    bool skipBlanks() {
        // The plus is skipped because std::from_chars does not take one.
        while (!rest.empty() && (std::isspace(rest[0] & 0xff) || rest[0] == ',' || rest[0] == '+'))
            rest.remove_prefix(1);
        return !rest.empty();
    }

    double number() {
        skipBlanks();
        double value = 0;
        // Reading stops where the number cannot go on, so `10-5.5.5` gives 10, -5.5 and 0.5.
        // from_chars also accepts `inf` and `nan`, hence the finite check.
        const auto [end, fault] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        if (fault != std::errc() || !std::isfinite(value))
            throw ContentError(place, fmt::format("the path needs a number at '{}'", rest.substr(0, 12)));
        rest.remove_prefix(end - rest.data());
        return value;
    }

    // Braced initialisers are evaluated from left to right, which puts x before y and keeps the
    // points passed to `curve` in order. Function arguments would not guarantee that.
    Point point() { return base + Point{number(), number()}; }

    void obey(char command) {
        // After a straight piece the handle equals the pen, and so does its reflection. After a
        // curve, pen (10, 0) and handle (8, 3) give (12, -3).
        const Point reflected = pen * 2 - handle;
        switch (command) {
        case 'M': contours.emplace_back(); [[fallthrough]];
        case 'L': return lineTo(point());
        case 'H': return lineTo({base.x + number(), pen.y});
        case 'V': return lineTo({pen.x, base.y + number()});
        case 'Q': return curve({pen, point(), point()});
        case 'T': return curve({pen, reflected, point()});
        case 'C': return curve({pen, point(), point(), point()});
        case 'S': return curve({pen, reflected, point(), point()});
        case 'A': return arc();
        case 'Z':
            contours.back().closed = true;
            pen = handle = contours.back().vertices.front().at;
            return;
        default: throw ContentError(place, fmt::format("unknown path command '{}'", command));
        }
    }

    void lineTo(Point to, bool corner = true) {
        // Drawing on after a Z opens a new contour at the pen, which Z has put back at the closed
        // contour's first vertex.
        if (contours.back().closed)
            contours.push_back({{{pen}}});
        contours.back().vertices.push_back({to, corner});
        pen = handle = to;
    }

    void curve(const std::vector<Point>& controls) {
        // Interpolating between neighbours until one point is left works for three controls or
        // four. Controls at x = 0, 10, 20 and step 24 give 5 and 15, then 10.
        for (int step = 1; step < curveSteps; ++step) {
            std::vector<Point> points = controls;
            for (std::size_t left = points.size() - 1; left > 0; --left)
                for (std::size_t i = 0; i < left; ++i)
                    points[i] = points[i] + (points[i + 1] - points[i]) * (double(step) / curveSteps);
            lineTo(points[0], false);
        }
        lineTo(controls.back(), false);
        // Must come after the calls to `lineTo`, which reset the handle to the pen.
        handle = controls[controls.size() - 2];
    }

    /// Worked out in the space where the ellipse is a unit circle.
    void arc() {
        // All the arc's numbers are read before the early return below, so that the next command
        // starts at the right character. A zero radius has no usable inverse and gives a straight
        // line.
        const Point radii{std::abs(number()), std::abs(number())};
        const Transform toPath = Transform::rotation(number()) * Transform{radii.x, 0, 0, radii.y, 0, 0};
        const bool large = number() != 0;
        const bool clockwise = number() != 0;
        const Point end = point();
        const Point from = toPath.inverse()(pen);
        const Point half = (toPath.inverse()(end) - from) * 0.5;
        const double reach = std::hypot(half.x, half.y);
        if (radii.x == 0 || radii.y == 0 || reach == 0)
            return lineTo(end);

        // The perpendicular to `half` has length `reach`, hence the division. If the radii are too
        // small to span the ends, the centre falls on the chord's midpoint and the ellipse grows
        // to fit: radii of 5 across a distance of 20 give reach 2 and a half circle of radius 10.
        const double rise = std::sqrt(std::max(0.0, 1 - reach * reach)) / reach * (large == clockwise ? -1 : 1);
        const Point centre = from + half + Point{-half.y, half.x} * rise;
        const double smallTurn = 2 * std::asin(std::min(reach, 1.0)) / degree;
        const double turn = (large ? 360 - smallTurn : smallTurn) * (clockwise ? 1 : -1);
        for (int step = 1; step < curveSteps; ++step)
            lineTo(toPath(centre + Transform::rotation(turn * step / curveSteps)(from - centre)), false);
        lineTo(end, false);
    }

    std::string_view rest;
    const Place& place;
    std::vector<Contour> contours;
    Point pen;
    Point base;   ///< What the current command's coordinates are measured from.
    Point handle; ///< The last curve's final control point.
};

} // namespace

// Positive angles turn the x axis towards the y axis: 90 takes (1, 0) to (0, 1).
Transform Transform::rotation(double degrees) {
    // Rounded, so that quarter turns move pixels exactly.
    const double sine = std::round(std::sin(degrees * degree) * 1e12) / 1e12;
    const double cosine = std::round(std::cos(degrees * degree) * 1e12) / 1e12;
    return {cosine, sine, -sine, cosine, 0, 0};
}

Transform Transform::parse(std::string_view text, const Place& place) {
    Transform result;
    for (const std::string& call : split(text, ")")) {
        const std::vector<std::string> parts = words(call, "(,");
        if (parts.empty())
            continue;
        std::vector<double> numbers;
        for (std::size_t i = 1; i < parts.size(); ++i) {
            const auto number = toNumber(parts[i]);
            if (!number)
                throw ContentError(place, fmt::format("'{}' in transform is not a number", parts[i]));
            numbers.push_back(*number);
        }
        // The last transform written acts first: `translate(4 2) scale(2)` takes (1, 1) to (2, 2)
        // and then to (6, 4).
        result = result * transformNamed(parts[0], numbers, place);
    }
    return result;
}

Transform Transform::operator*(const Transform& inner) const {
    const Point shift = (*this)({inner.e, inner.f});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            shift.x,
            shift.y};
}

// Undoes the shift first, then the linear part. The determinant must not be zero, and it is for
// the caller to ensure that.
Transform Transform::inverse() const {
    const double area = determinant();
    return Transform{d / area, -b / area, -c / area, a / area, 0, 0} * translation({-e, -f});
}

std::vector<Contour> parsePath(std::string_view data, const Place& place) {
    return PathReader(data, place).read();
}

} // namespace palmora::bake::svg
