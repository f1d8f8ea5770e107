#include "enemies/sight.hpp"

#include "frame/walls.hpp"

#include <algorithm>

namespace palmora {

namespace {

/// The march ends this far short of the point, so that a wall behind the target does not hide it.
constexpr double shortfall = 8;
/// The line is searched for obstacles in stretches of about this length.
constexpr double stretchLength = 48;

/// What a look gives that touches this thing.
Sight sightPast(const Instance& thing) {
    if (thing.is<objGlassPanel>() || thing.is<objRenovationWallV>() || thing.is<objRenovationWallH>())
        return Sight::Clear;
    if (thing.is<objWall>() || thing.is<objEditorDoorV>() || thing.is<objEditorSoftWallH>() ||
        thing.is<objEditorSoftWallV>())
        return Sight::Hidden;
    if (thing.is<objFurniture>())
        return Sight::AcrossFurniture;
    return thing.solid ? Sight::Hidden : Sight::Clear;
}

/// The places of a march from number `first` to number `last`.
struct Stretch {
    const Instance& looker;
    Point stride;
    int first, last;

    Box bounds() const {
        const Box from = looker.bounds().movedBy(stride * first);
        const Box to = looker.bounds().movedBy(stride * last);
        return {min(from.left, to.left), min(from.top, to.top), max(from.right, to.right), max(from.bottom, to.bottom)};
    }

    bool touches(const Instance& thing) const {
        for (int place = first; place <= last; ++place)
            if (looker.overlaps(thing, looker.position() + stride * place))
                return true;
        return false;
    }
};

} // namespace

Sight scrLookExt(const Instance& looker, Point at, double marchStep, double range) {
    const double away = distance(looker.position(), at);
    if (away > range)
        return Sight::Hidden;
    scrMoveSolidOn();
    setSolid<objFurniture>(true);
    setSolid<objEditorSoftWallH, objEditorSoftWallV>(false);

    const int places = roundToInt((away - shortfall) / marchStep);
    const int placesPerStretch = std::max(1, floorToInt(stretchLength / marchStep));
    const Point stride = polar(marchStep, directionTo(looker.position(), at));
    Sight sight = Sight::Clear;
    for (int first = 0; first < places && sight != Sight::Hidden; first += placesPerStretch) {
        const Stretch stretch{looker, stride, first, std::min(first + placesPerStretch, places) - 1};
        searchBox(stretch.bounds(), [&](const Instance& thing) {
            const Sight past = sightPast(thing);
            if (past != Sight::Clear && past != sight && &thing != &looker && stretch.touches(thing))
                sight = past;
            return sight == Sight::Hidden;
        });
    }
    return sight;
}

} // namespace palmora
