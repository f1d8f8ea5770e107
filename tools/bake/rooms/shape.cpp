/*
 * Works out which pixels of a room a placed thing covers, and remembers who stands on them. Pose
 * holds the thing's position, scale and angle; footprint takes the rectangle from Pose::bounds and
 * maps each of its pixels back into the sprite, which leaves no holes when the sprite is enlarged
 * or turned. Occupancy stores such footprints as one index per pixel and answers hits from that
 * grid.
 */
#include "bake/rooms/shape.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace palmora::bake::rooms {
namespace {

constexpr int nobody = -1;
constexpr int doorInset = wallThickness / 2; ///< A door moves into the middle of its wall when it is created.

// A bare cast rounds towards zero, so -0.5 would land in column 0 of a sprite instead of outside
// it at -1.
int floored(double value) {
    return static_cast<int>(std::floor(value));
}

} // namespace

Pose::Pose(const Placed& placed)
    : sprite(placed.sprite), x(placed.number("x", placed.x)), y(placed.number("y", placed.y)),
      xscale(placed.number("image_xscale", 1)), yscale(placed.number("image_yscale", 1)),
      cosine(std::cos(placed.angle() * std::numbers::pi / 180)),
      sine(std::sin(placed.angle() * std::numbers::pi / 180)) {
    // A door wider than it is high moves down; any other, a square one included, moves right.
    if (placed.role == Role::door && sprite)
        (sprite->frames[0].width > sprite->frames[0].height ? y : x) += doorInset;
}

// Room y grows downwards, so a positive angle turns counter-clockwise: at 90 degrees and scale 1
// the offset (10, 0) lands at (x, y - 10).
std::pair<double, double> Pose::toRoom(double dx, double dy) const {
    return {x + dx * xscale * cosine + dy * yscale * sine, y - dx * xscale * sine + dy * yscale * cosine};
}

// Undoes toRoom: turns back, then divides by the scale, so it needs a sprite and scales other than
// zero. The 0.5 samples the pixel's centre: with x 100, xscale 2, no angle and originX 0, room
// column 103 gives 3.5 / 2 = 1.75, so sprite column 1.
Point Pose::toSprite(Point room) const {
    const double dx = room.x + 0.5 - x;
    const double dy = room.y + 0.5 - y;
    return {floored((dx * cosine - dy * sine) / xscale + sprite->originX),
            floored((dx * sine + dy * cosine) / yscale + sprite->originY)};
}

Area Pose::bounds() const {
    double left = x, top = y, right = x, bottom = y;
    for (const int cornerX : {0, sprite->frames[0].width})
        for (const int cornerY : {0, sprite->frames[0].height}) {
            const auto [px, py] = toRoom(cornerX - sprite->originX, cornerY - sprite->originY);
            left = std::min(left, px);
            right = std::max(right, px);
            top = std::min(top, py);
            bottom = std::max(bottom, py);
        }
    // Flooring the edge and the size can each lose part of a pixel, hence the 2: from 0.9 to 10.1
    // gives start 0 and width 9 + 2 = 11, which still reaches column 10.
    return {floored(left), floored(top), floored(right - left) + 2, floored(bottom - top) + 2};
}

const Image& shownFrame(const Placed& placed) {
    const auto& frames = placed.sprite->frames;
    // Drops the fraction and wraps round: index 7 of 4 frames shows frame 3. The cast to an
    // unsigned type needs the absolute value first.
    return frames[static_cast<std::size_t>(std::abs(placed.number("image_index"))) % frames.size()];
}

bool blocksPaths(const Placed& placed) {
    if (placed.role == Role::door)
        return placed.number("solid") != 0;
    return placed.role == Role::wall || placed.role == Role::window || placed.role == Role::obstacle;
}

std::vector<Point> footprint(const Placed& placed) {
    std::vector<Point> pixels;
    if (!placed.sprite)
        return pixels;
    const Pose pose(placed);
    const Area bounds = pose.bounds();
    const MaskBox& mask = placed.sprite->box;
    const Area box{mask.left, mask.top, mask.right - mask.left, mask.bottom - mask.top};
    const Image& frame = shownFrame(placed);
    for (int y = bounds.y; y < bounds.y + bounds.height; ++y)
        for (int x = bounds.x; x < bounds.x + bounds.width; ++x) {
            const Point own = pose.toSprite({x, y});
            // A precise sprite counts every pixel that is not fully clear, not just those from
            // solidAlpha up. The bounds test must come before the pixel is read.
            if (box.contains(own) &&
                (!placed.sprite->precise || (frame.contains(own.x, own.y) && frame.at(own.x, own.y).a > 0)))
                pixels.push_back({x, y});
        }
    return pixels;
}

Occupancy::Occupancy(const Room& room)
    : extent{0, 0, room.width, room.height}, owners(static_cast<std::size_t>(room.width) * room.height, nobody) {}

// The last thing added owns a shared pixel, and pixels outside the room are dropped. An index of
// -1 would read as an empty pixel.
void Occupancy::add(const Placed& placed, int index) {
    for (const Point pixel : footprint(placed))
        if (extent.contains(pixel))
            owners[pixel.y * extent.width + pixel.x] = index;
}

// Trying a shifted position reuses one footprint instead of working it out again. The answer is
// the first owner met in the order of the pixels, and pixels outside the room hit nothing.
std::optional<int> Occupancy::hit(const std::vector<Point>& pixels, Point shift) const {
    for (const Point pixel : pixels)
        if (const auto owner = hit(Area{pixel.x + shift.x, pixel.y + shift.y, 1, 1}))
            return owner;
    return std::nullopt;
}

std::optional<int> Occupancy::hit(Area area) const {
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x)
            if (extent.contains({x, y}) && owners[y * extent.width + x] != nobody)
                return owners[y * extent.width + x];
    return std::nullopt;
}

} // namespace palmora::bake::rooms
