#pragma once

#include "bake/diagnostics.hpp"

#include <numbers>
#include <string_view>

namespace palmora::bake::svg {

constexpr double degree = std::numbers::pi / 180;

struct Point {
    double x = 0, y = 0;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
};

/// The six numbers of an SVG matrix.
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    static Transform translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    static Transform rotation(double degrees);
    static Transform parse(std::string_view text, const Place& place);

    Point operator()(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const;
    Transform inverse() const;
    double determinant() const { return a * d - b * c; }
};

/// A run of straight pieces.
struct Contour {
    struct Vertex {
        Point at;
        bool corner = true; ///< Written by the author, not a step along a curve.
    };
    std::vector<Vertex> vertices;
    bool closed = false;
};

/// SVG path data with its curves cut into short pieces.
std::vector<Contour> parsePath(std::string_view data, const Place& place);

} // namespace palmora::bake::svg
