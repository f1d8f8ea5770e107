#include "enemies/sight.hpp"

#include "frame/walls.hpp"

#include <algorithm>

namespace palmora {

namespace {

/// The march ends this far short of the point, so that a wall behind the target does not hide it.
constexpr double shortfall = 8;
/// The line is searched for obstacles in stretches of about this length.
constexpr double stretchLength = 96;

/// What a look gives that touches this thing, while walls and furniture are solid. Most things near a fight are blood
/// and debris, so those are told first.
Sight sightPast(const Instance& thing) {
    if (thing.is<objEditorDoorV>())
        return Sight::Hidden;
    if (!thing.solid || thing.is<objGlassPanel>() || thing.is<objRenovationWallV>() || thing.is<objRenovationWallH>())
        return Sight::Clear;
    return thing.is<objFurniture>() ? Sight::AcrossFurniture : Sight::Hidden;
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

Sight march(const Instance& looker, Point stride, int places, int placesPerStretch) {
    Sight sight = Sight::Clear;
    for (int first = 0; first < places && sight != Sight::Hidden; first += placesPerStretch) {
        const Stretch stretch{looker, stride, first, std::min(first + placesPerStretch, places) - 1};
        searchBox(stretch.bounds(), [&](const Instance& thing) {
            const Sight past = sightPast(thing);
            if (past != Sight::Clear && past != sight && stretch.touches(thing))
                sight = past;
            return sight == Sight::Hidden;
        });
    }
    return sight;
}

} // namespace

Sight scrLookExt(const Instance& looker, Point at, double marchStep, double range) {
    const double away = distance(looker.position(), at);
    if (away > range)
        return Sight::Hidden;
    scrMoveSolidOn();
    setSolid<objFurniture, objEditorSoftWallH, objEditorSoftWallV>(true);
    const Sight sight = march(looker, polar(marchStep, directionTo(looker.position(), at)),
                              roundToInt((away - shortfall) / marchStep), floorToInt(stretchLength / marchStep) + 1);
    setSolid<objEditorSoftWallH, objEditorSoftWallV>(false);
    return sight;
}

} // namespace palmora
