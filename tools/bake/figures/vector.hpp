#pragma once

#include <cmath>
#include <numbers>

namespace palmora::bake::figures {

/// In pixels: x is ahead of the figure, y to its right (down the picture) and z up from the floor.
struct Vector {
    double x = 0, y = 0, z = 0;

    friend Vector operator+(Vector a, Vector b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector operator-(Vector a, Vector b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector operator*(Vector a, double factor) { return {a.x * factor, a.y * factor, a.z * factor}; }
};

inline double dot(Vector a, Vector b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

inline double length(Vector v) {
    return std::sqrt(dot(v, v));
}

inline Vector unit(Vector v) {
    const double size = length(v);
    return size < 1e-9 ? Vector{1, 0, 0} : v * (1 / size);
}

inline Vector mix(Vector from, Vector to, double amount) {
    return from + (to - from) * amount;
}

/// What is seen of a vector from above.
inline Vector flat(Vector v) {
    return {v.x, v.y, 0};
}

inline Vector above(double height) {
    return {0, 0, height};
}

inline double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

/// The unit vector that is `degrees` of the way from `from` round to `to`, which are square to each other.
inline Vector swung(Vector from, Vector to, double degrees) {
    return from * std::cos(radians(degrees)) + to * std::sin(radians(degrees));
}

/// Turned about the vertical, clockwise as seen from above.
inline Vector turned(Vector v, double degrees) {
    return swung(flat(v), {-v.y, v.x, 0}, degrees) + above(v.z);
}

inline Vector heading(double degrees) {
    return turned({1, 0, 0}, degrees);
}

inline double headingOf(Vector v) {
    return std::atan2(v.y, v.x) / radians(1);
}

/// Small turns only chew up a drawing, so they are left out.
inline double tidied(double degrees) {
    const double square = std::round(degrees / 90) * 90;
    return std::abs(degrees - square) < 7 ? square : degrees;
}

} // namespace palmora::bake::figures
