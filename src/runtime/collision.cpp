/*
 * Finds the instances that a shape, box, point or line touches, and builds movement, bouncing and
 * the collision handlers on those queries. Family searches gather candidates through
 * forMembersNear and then test exact shapes, while isFreeOf and searchBox ask the population's
 * index directly. Searches that return instances settle ties by age, so the order in which the
 * index offers them does not matter.
 */
#include "runtime/internal.hpp"
#include "runtime/population.hpp"

#include <algorithm>

namespace palmora {

namespace {

/// Up to this size a family is quicker to go through than the spatial index.
constexpr std::size_t smallFamily = 6;

/// Calls `visit` for the members of a family that may reach into the box, some more than once.
template <class Visit>
void forMembersNear(KindId family, const Box& box, Visit visit) {
    if (!exists(family))
        return;
    // This path ignores the box, so callers must do their own exact test.
    if (population.membersOf(family).size() <= smallFamily) {
        for (Instance& member : all(family))
            visit(member);
        return;
    }
    population.index.anyNear(box, [&](Instance& other) {
        if (isKindOf(other.kind(), family))
            visit(other);
        // True would end the search early; false keeps it going through the other candidates.
        return false;
    });
}

template <class Test>
Instance* oldestNear(KindId family, const Box& box, const Instance* except, Test hits) {
    Instance* oldest = nullptr;
    forMembersNear(family, box, [&](Instance& other) {
        // The cheap checks come first, so the shape test runs only for a member that could replace
        // the oldest so far. A member offered twice does no harm.
        if (&other != except && (!oldest || Population::isOlder(&other, oldest)) && !other.shape().empty() &&
            hits(other.shape()))
            oldest = &other;
    });
    return oldest;
}

Instance* oldestOverlapping(KindId family, const Shape& shape, const Instance* except) {
    if (shape.empty())
        return nullptr;
    return oldestNear(family, shape.bounds(), except, [&](const Shape& other) { return shape.overlaps(other); });
}

Box around(Point a, Point b) {
    // The margin of one pixel gives a point or a level line a box with some area to search. The
    // exact test afterwards drops whatever only the margin caught.
    return {min(a.x, b.x) - 1, min(a.y, b.y) - 1, max(a.x, b.x) + 1, max(a.y, b.y) + 1};
}

Shape shapeAt(const Instance& instance, Point at) {
    // The shape already lies at the instance's position, so only the difference is added.
    return instance.shape().movedBy(at - instance.position());
}

/// The rule that names the other's own kind, or else the nearest kind above it.
const CollisionRule* ruleFor(const KindInfo& info, KindId other) {
    // A rule for a kind thus hides one for its parent, whichever is listed first.
    for (; other; other = parentOf(other))
        if (const auto rule = std::ranges::find(info.collisions, other, &CollisionRule::other);
            rule != info.collisions.end())
            return &*rule;
    return nullptr;
}

} // namespace

Instance* atPoint(KindId family, Point point, const Instance* except) {
    return oldestNear(family, around(point, point), except, [&](const Shape& other) { return other.contains(point); });
}

Instance* inBox(KindId family, const Box& box, const Instance* except) {
    // The corners may come in any order.
    const Box upright{min(box.left, box.right), min(box.top, box.bottom), max(box.left, box.right),
                      max(box.top, box.bottom)};
    return oldestOverlapping(family, Shape(upright), except);
}

Instance* onLine(KindId family, Point from, Point to, const Instance* except) {
    return oldestNear(family, around(from, to), except, [&](const Shape& other) { return other.crosses(from, to); });
}

void searchBox(const Box& box, const std::function<bool(const Instance&)>& done) {
    // Passes a reference, which spares a copy of the function; the search stops once it answers
    // true.
    population.index.anyNear(box, std::cref(done));
}

bool Instance::isFreeOf(Against obstacles, Point at) const {
    const Shape placed = shapeAt(*this, at);
    // An instance with an empty shape is free everywhere.
    return placed.empty() || !population.index.anyNear(placed.bounds(), [&](const Instance& other) {
        return &other != this && (obstacles == Against::Everything || other.solid) && placed.overlaps(other.shape());
    });
}

bool Instance::placeFree(Point at) const {
    return isFreeOf(Against::Solids, at);
}

bool Instance::overlaps(const Instance& other, Point at) const {
    return &other != this && other.present() && !shape().empty() && !other.shape().empty() &&
           shapeAt(*this, at).overlaps(other.shape());
}

Instance* Instance::meeting(KindId family, Point at) const {
    return exists(family) ? oldestOverlapping(family, shapeAt(*this, at), this) : nullptr;
}

std::vector<Instance*> Instance::allMeeting(KindId family, Point at) const {
    std::vector<Instance*> found;
    if (!exists(family) || shape().empty())
        return found;
    const Shape placed = shapeAt(*this, at);
    forMembersNear(family, placed.bounds(), [&](Instance& other) {
        if (&other != this && !other.shape().empty() && placed.overlaps(other.shape()))
            found.push_back(&other);
    });
    // Sorting brings repeats from the index side by side, which unique needs, and puts the oldest
    // first.
    std::ranges::sort(found, Population::isOlder);
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

void Instance::moveToContact(double heading, double maxDistance, Against obstacles) {
    // An instance that starts out blocked does not move at all.
    if (!isFreeOf(obstacles, position()))
        return;
    // Goes pixel by pixel with a shorter last step, so 2.5 is tried as 1, 1 and 0.5. The instance
    // keeps the last free place, which can be up to a step short of the obstacle.
    for (double left = maxDistance; left > 0; --left) {
        const Point next = position() + polar(min(left, 1), heading);
        if (!isFreeOf(obstacles, next))
            return;
        moveTo(next);
    }
}

void Instance::moveOutOfSolid(double heading, double maxDistance) {
    // Stops at the first free place, or when the distance is used up, even if still blocked.
    for (double left = maxDistance; left > 0 && !placeFree(position()); --left)
        moveBy(polar(min(left, 1), heading));
}

void Instance::bounce(Against obstacles) {
    // Steps back first, so that the tests below look ahead from the previous position.
    if (!isFreeOf(obstacles, position()))
        moveTo(previous);
    const bool blockedAcross = !isFreeOf(obstacles, {x + hspeed, y});
    const bool blockedDown = !isFreeOf(obstacles, {x, y + vspeed});
    // Each axis alone is free but the two together are blocked, as when hitting a corner head on.
    // Both speeds then turn round: 3, 4 becomes -3, -4.
    const bool cornerOnly = !blockedAcross && !blockedDown && !isFreeOf(obstacles, position() + velocity());
    if (blockedAcross || cornerOnly)
        hspeed = -hspeed;
    if (blockedDown || cornerOnly)
        vspeed = -vspeed;
}

void internal::runCollisions() {
    for (Instance& self : population.handling(Handler::Collisions)) {
        const KindInfo& info = kindInfo(self.kind());
        for (const CollisionRule& rule : info.collisions) {
            // A rule without a call does nothing itself, but ruleFor can still pick it, which
            // keeps a parent kind's rule from running. The list from allMeeting is made before the
            // rule's handlers run, so they may change the population, and each pair is tested
            // again just before its call.
            if (!rule.call || !exists(rule.other))
                continue;
            // An earlier handler may have moved or removed either of the two.
            for (Instance* other : self.allMeeting(rule.other, self.position()))
                if (self.present() && ruleFor(info, other->kind()) == &rule && self.overlaps(*other))
                    rule.call(rule.method, self, *other);
        }
    }
}

} // namespace palmora
