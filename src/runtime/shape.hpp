#pragma once

#include "runtime/assets.hpp"

#include <array>

namespace palmora {

/// A collision mask as it lies in the room: placed, scaled and turned.
class Shape {
public:
    /// The empty shape, which touches nothing.
    Shape() = default;
    /// The mask's frame follows `*frame`, so an animation costs nothing until a precise test needs it.
    Shape(const SpriteInfo& mask, const double* frame, Point position, Point scale, double angle);
    explicit Shape(const Box& box);

    bool empty() const { return !(bounds_.left < bounds_.right && bounds_.top < bounds_.bottom); }
    const Box& bounds() const { return bounds_; }
    Shape movedBy(Point offset) const;

    bool contains(Point point) const;
    bool crosses(Point from, Point to) const;
    /// Shapes that only share an edge do not overlap.
    bool overlaps(const Shape& other) const {
        return bounds_.overlaps(other.bounds_) && ((isPlainBox() && other.isPlainBox()) || overlapsClosely(other));
    }
    /// As overlaps(Shape(box)), which a plain box need not build.
    bool overlaps(const Box& box) const {
        return bounds_.overlaps(box) && (isPlainBox() || overlapsClosely(Shape(box)));
    }

    /// The frame of a precise mask that a test would look at now, or 0.
    std::size_t frameInUse() const { return precise_ ? precise_->frameAt(*frame_) % precise_->shapes.size() : 0; }
    /// The same to the bit, but for where the frame is read from: at the same frame, the two answer every test alike.
    bool sameOutlineAs(const Shape& other) const;

private:
    bool isPlainBox() const { return upright_ && !precise_; }
    bool overlapsClosely(const Shape& other) const;
    bool separatesFrom(const Shape& other) const;
    std::array<Point, 4> corners() const;
    Point toLocal(Point point) const;

    Box bounds_;
    bool upright_ = true; ///< Turned by a multiple of 90 degrees, so the box fills its bounds.
    const SpriteInfo* precise_ = nullptr;
    const double* frame_ = nullptr;
    Box local_; ///< The box about the origin, before scaling and turning.
    Point position_;
    Point scale_{1, 1};
    double cos_ = 1;
    double sin_ = 0;
};

} // namespace palmora
