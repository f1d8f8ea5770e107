#pragma once

#include <initializer_list>

// Angles are in degrees, counter-clockwise, with y growing downward.

namespace palmora {

struct Point {
    double x = 0;
    double y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(Point, Point) = default;
};

/// Right and bottom are exclusive.
struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr bool contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    constexpr bool overlaps(const Box& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    constexpr Box movedBy(Point p) const { return {left + p.x, top + p.y, right + p.x, bottom + p.y}; }
};

// These take plain doubles, so they also accept an instance's x, y, speed and so on, which std::min does not.
constexpr double min(double a, double b) {
    return b < a ? b : a;
}
constexpr double max(double a, double b) {
    return a < b ? b : a;
}
constexpr double clamp(double value, double low, double high) {
    return min(max(value, low), high);
}
constexpr double abs(double value) {
    return value < 0 ? -value : value;
}
constexpr int sign(double value) {
    return (value > 0) - (value < 0);
}
constexpr double lerp(double from, double to, double t) {
    return from + (to - from) * t;
}
/// Moves a value toward a target by at most `step`.
constexpr double approach(double value, double target, double step) {
    return clamp(target, value - step, value + step);
}

// Comparisons for counters that are stepped by fractions: ten steps of 0.1 reach 1.
inline constexpr double tolerance = 1e-5;
constexpr bool nearly(double a, double b) {
    return abs(a - b) <= tolerance;
}
constexpr bool below(double a, double b) {
    return a < b - tolerance;
}
constexpr bool above(double a, double b) {
    return a > b + tolerance;
}
constexpr bool atLeast(double a, double b) {
    return !below(a, b);
}
constexpr bool atMost(double a, double b) {
    return !above(a, b);
}

/// Both saturate rather than overflow.
int roundToInt(double value);
int floorToInt(double value);
/// The remainder in [0, period), also for negative values.
double wrap(double value, double period);

/// Exact at multiples of 90.
double dsin(double degrees);
double dcos(double degrees);
/// The vector of that length along that direction.
Point polar(double length, double degrees);
Point rotated(Point offset, double degrees);
double distance(Point from, Point to);
/// In [0, 360); 0 when the points are equal.
double directionTo(Point from, Point to);

/// Uniform in [0, limit), from the game's one seeded generator.
double random(double limit);
double random(double low, double high);
/// Uniform among 0 to count - 1.
int randomIndex(int count);
/// base + random(spread), taken to the nearest whole number.
int randomCount(double base, double spread);
bool oneIn(double chances);

template <class T>
T choose(std::initializer_list<T> options) {
    return options.begin()[randomIndex(static_cast<int>(options.size()))];
}

} // namespace palmora
