#include "enemies/sight.hpp"

#include "frame/walls.hpp"

#include <algorithm>
#include <vector>

namespace palmora {

namespace {

/// The march ends this far short of the point, so that a wall behind the target does not hide it.
constexpr double shortfall = 8;
/// The line is searched for obstacles in stretches of about this length.
constexpr double stretchLength = 160;

/// What a thing's kind alone says of a look past it.
enum class Obstacle : std::uint8_t { Unknown, Door, SeeThrough, Furniture, Other };

Obstacle obstacleOf(KindId kind) {
    if (isKindOf(kind, kindOf<objEditorDoorV>))
        return Obstacle::Door;
    if (isKindOf(kind, kindOf<objGlassPanel>) || isKindOf(kind, kindOf<objRenovationWallV>) ||
        isKindOf(kind, kindOf<objRenovationWallH>))
        return Obstacle::SeeThrough;
    return isKindOf(kind, kindOf<objFurniture>) ? Obstacle::Furniture : Obstacle::Other;
}

/// A look asks this of every thing along its line, most of them blood and debris, so the answers are kept.
Obstacle knownObstacleOf(KindId kind) {
    static std::vector<Obstacle> known;
    const auto index = static_cast<std::size_t>(kind.index);
    if (index >= known.size())
        known.resize(index + 1, Obstacle::Unknown);
    if (known[index] == Obstacle::Unknown)
        known[index] = obstacleOf(kind);
    return known[index];
}

/// What a look gives that touches this thing, while walls and furniture are solid.
Sight sightPast(const Instance& thing) {
    const Obstacle obstacle = knownObstacleOf(thing.kind());
    if (obstacle == Obstacle::Door)
        return Sight::Hidden;
    if (obstacle == Obstacle::SeeThrough || !thing.solid)
        return Sight::Clear;
    return obstacle == Obstacle::Furniture ? Sight::AcrossFurniture : Sight::Hidden;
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
