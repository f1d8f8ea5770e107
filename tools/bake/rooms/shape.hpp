#pragma once

#include "bake/rooms/layout.hpp"

namespace palmora::bake::rooms {

/// Maps between a placed thing's own frame of reference and the room's.
class Pose {
public:
    explicit Pose(const Placed& placed);

    /// The room point that lies at this offset from the thing's origin.
    std::pair<double, double> toRoom(double dx, double dy) const;
    /// The pixel of the thing's sprite that covers this pixel of the room.
    Point toSprite(Point room) const;
    /// A rectangle of the room that holds the whole sprite.
    Area bounds() const;

private:
    const BakedSprite* sprite;
    double x, y, xscale, yscale, cosine, sine;
};

/// The frame that the thing shows at first.
const Image& shownFrame(const Placed& placed);

/// The pixels of the room that the thing's collision shape covers.
std::vector<Point> footprint(const Placed& placed);

/// Walls, glass, furniture and locked doors, which stop figures and the paths they plan.
bool blocksPaths(const Placed& placed);

/// Which instance stands on each pixel of a room.
class Occupancy {
public:
    explicit Occupancy(const Room& room);

    void add(const Placed& placed, int index);
    /// The index of an instance on any of these pixels once they are shifted.
    std::optional<int> hit(const std::vector<Point>& pixels, Point shift = {}) const;
    std::optional<int> hit(Area area) const;

private:
    Area extent;
    std::vector<int> owners;
};

} // namespace palmora::bake::rooms
