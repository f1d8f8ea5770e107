#include "frame/footing.hpp"

#include "frame/walls.hpp"

namespace palmora {

namespace {

/// Enough to get out of an exit that has closed round him.
constexpr int longestStep = 32;
/// Square directions first: they are the shortest way off a wall.
constexpr double headings[] = {0, 90, 180, 270, 45, 135, 225, 315};

bool isBarrier(const Instance& thing) {
    return isWallOrGlass(thing) || (thing.solid && !thing.is<objFurniture>());
}

} // namespace

bool isWalledOff(Point from, Point to) {
    const Box span{min(from.x, to.x) - 1, min(from.y, to.y) - 1, max(from.x, to.x) + 1, max(from.y, to.y) + 1};
    bool walled = false;
    searchBox(span, [&](const Instance& thing) {
        const Shape& shape = thing.shape();
        walled = isBarrier(thing) && !shape.empty() && shape.crosses(from, to) && !shape.contains(from);
        return walled;
    });
    return walled;
}

void stepClear(Instance& figure) {
    scrMoveSolidOn();
    if (figure.placeFree(figure.position()))
        return;
    for (int length = 1; length <= longestStep; ++length) {
        for (const double heading : headings) {
            const Point place = figure.position() + polar(length, heading);
            if (figure.placeFree(place) && !isWalledOff(figure.position(), place))
                return figure.moveTo(place);
        }
    }
}

} // namespace palmora
