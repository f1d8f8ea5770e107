/*
 * Tests points, segments and other shapes against a box or a sprite's pixel mask that may be
 * scaled and turned. A shape has upright bounds in the room and a local box around the sprite's
 * origin; corners() maps from local to room, toLocal() back. The tests go from cheap to costly:
 * bounds, then the local box, then pixels. Where pixels matter, segments and overlaps are sampled
 * at points, with contains() deciding each.
 */
#include "runtime/shape.hpp"

#include <bit>
#include <cmath>
#include <cstdint>

namespace palmora {

namespace {

/// Narrows the stretch [enter, leave] of a segment to where one coordinate lies between two bounds.
bool clipToSlab(double start, double change, double low, double high, double& enter, double& leave) {
    // A segment parallel to the slab would divide by zero, so only its start counts, with the low
    // bound inside and the high one outside. Otherwise start 0, change 10 and bounds 2 and 5
    // narrow [0, 1] to [0.2, 0.5].
    if (change == 0)
        return start >= low && start < high;
    const double atLow = (low - start) / change;
    const double atHigh = (high - start) / change;
    enter = max(enter, min(atLow, atHigh));
    leave = min(leave, max(atLow, atHigh));
    return enter <= leave;
}

bool sameBits(double a, double b) {
    // Unlike ==, this tells 0.0 from -0.0 and finds a NaN equal to itself.
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool sameBits(const Box& a, const Box& b) {
    return sameBits(a.left, b.left) && sameBits(a.top, b.top) && sameBits(a.right, b.right) &&
           sameBits(a.bottom, b.bottom);
}

int samplesAlong(double length) {
    constexpr double most = 4096;
    // Clamped before the cast, so there is at least one sample and the work stays bounded: 0.3
    // gives 1, 10.2 gives 11.
    return static_cast<int>(std::ceil(clamp(length, 1, most)));
}

} // namespace

// The mask, if it has pixels, and the frame number are pointed to, not copied, so both must
// outlive the shape. The frame is read at each test, so an animation shows without a new shape.
Shape::Shape(const SpriteInfo& mask, const double* frame, Point position, Point scale, double angle)
    : precise_(mask.shapes.empty() ? nullptr : &mask), frame_(frame), local_(mask.box.movedBy(mask.origin * -1)),
      position_(position), scale_(scale) {
    // A scale of zero must not get further, since toLocal() divides by it.
    if (local_.width() <= 0 || local_.height() <= 0 || scale.x == 0 || scale.y == 0)
        return;
    if (angle != 0) {
        const Point unit = polar(1, angle);
        cos_ = unit.x;
        // With this sign, corners() takes the local point (1, 0) to exactly polar(1, angle) from
        // the position.
        sin_ = -unit.y;
        upright_ = cos_ == 0 || sin_ == 0;
    }
    const std::array<Point, 4> points = corners();
    bounds_ = {points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Point& p : points)
        bounds_ = {min(bounds_.left, p.x), min(bounds_.top, p.y), max(bounds_.right, p.x), max(bounds_.bottom, p.y)};
}

Shape::Shape(const Box& box) : bounds_(box), local_(box) {}

bool Shape::sameOutlineAs(const Shape& other) const {
    // The frame is left out, so shapes that differ only in their frame count as the same.
    return sameBits(bounds_, other.bounds_) && upright_ == other.upright_ && precise_ == other.precise_ &&
           sameBits(local_, other.local_) && sameBits(position_.x, other.position_.x) &&
           sameBits(position_.y, other.position_.y) && sameBits(scale_.x, other.scale_.x) &&
           sameBits(scale_.y, other.scale_.y) && sameBits(cos_, other.cos_) && sameBits(sin_, other.sin_);
}

Shape Shape::movedBy(Point offset) const {
    Shape moved = *this;
    moved.position_ = position_ + offset;
    moved.bounds_ = bounds_.movedBy(offset);
    return moved;
}

std::array<Point, 4> Shape::corners() const {
    const auto place = [this](double localX, double localY) {
        const Point p{localX * scale_.x, localY * scale_.y};
        return position_ + Point{p.x * cos_ + p.y * sin_, p.y * cos_ - p.x * sin_};
    };
    return {place(local_.left, local_.top), place(local_.right, local_.top), place(local_.right, local_.bottom),
            place(local_.left, local_.bottom)};
}

Point Shape::toLocal(Point point) const {
    const Point p = point - position_;
    // Undoes corners() in reverse order: position, then turn, then scale.
    return {(p.x * cos_ - p.y * sin_) / scale_.x, (p.y * cos_ + p.x * sin_) / scale_.y};
}

bool Shape::contains(Point point) const {
    if (!bounds_.contains(point))
        return false;
    if (isPlainBox())
        return true;
    const Point local = toLocal(point);
    if (!local_.contains(local))
        return false;
    if (!precise_)
        return true;
    // The remainder lets a mask with fewer shapes than frames serve them all.
    const std::vector<bool>& bits = precise_->shapes[precise_->frameAt(*frame_) % precise_->shapes.size()];
    // Pixels are stored row by row: at width 16, a point 3.5 right of and 2.2 below the corner is
    // pixel 2 * 16 + 3 = 35.
    const auto pixel = static_cast<std::size_t>(floorToInt(local.y - local_.top) * roundToInt(local_.width()) +
                                                floorToInt(local.x - local_.left));
    return pixel < bits.size() && bits[pixel];
}

bool Shape::crosses(Point from, Point to) const {
    if (empty())
        return false;
    const Point start = toLocal(from);
    const Point change = toLocal(to) - start;
    // Both calls narrow the same stretch. Fractions of the segment are the same in local and room
    // coordinates, so they serve for the samples below too.
    double enter = 0;
    double leave = 1;
    if (!clipToSlab(start.x, change.x, local_.left, local_.right, enter, leave) ||
        !clipToSlab(start.y, change.y, local_.top, local_.bottom, enter, leave))
        return false;
    if (!precise_)
        return true;
    // Two samples per unit of the stretch inside the box, each in the middle of its part: length
    // 10 from 0.2 to 0.5 gives 6, the first at 0.225.
    const int samples = samplesAlong(2 * distance(from, to) * (leave - enter));
    for (int i = 0; i < samples; ++i)
        if (contains(from + (to - from) * lerp(enter, leave, (i + 0.5) / samples)))
            return true;
    return false;
}

/// Whether the other's box lies wholly beyond one of this box's sides.
bool Shape::separatesFrom(const Shape& other) const {
    if (upright_)
        return false; // Its sides are those of its bounds, which the caller has compared.
    constexpr double far = 1e300;
    // Starts inside out, so that the first corner sets all four sides.
    Box span{far, far, -far, -far};
    for (const Point& corner : other.corners()) {
        const Point p = toLocal(corner);
        span = {min(span.left, p.x), min(span.top, p.y), max(span.right, p.x), max(span.bottom, p.y)};
    }
    return !span.overlaps(local_);
}

bool Shape::overlapsClosely(const Shape& other) const {
    // Both directions are needed, as two turned boxes may be parted only along a side of one of
    // them.
    if (empty() || other.empty() || separatesFrom(other) || other.separatesFrom(*this))
        return false;
    if (!precise_ && !other.precise_)
        return true;

    const Box shared{max(bounds_.left, other.bounds_.left), max(bounds_.top, other.bounds_.top),
                     min(bounds_.right, other.bounds_.right), min(bounds_.bottom, other.bounds_.bottom)};
    // At least one sample per unit up to the limit of samplesAlong(): a shared area 3 wide and 2
    // high is tested at 0.5, 1.5 and 2.5 across, in two rows.
    const int columns = samplesAlong(shared.width());
    const int rows = samplesAlong(shared.height());
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Point sample{lerp(shared.left, shared.right, (column + 0.5) / columns),
                               lerp(shared.top, shared.bottom, (row + 0.5) / rows)};
            if (contains(sample) && other.contains(sample))
                return true;
        }
    }
    return false;
}

} // namespace palmora
