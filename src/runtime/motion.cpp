/*
 * Moves the instances, each either along its path or by its own velocity. Direction with speed and
 * hspeed with vspeed describe the same motion: headingChanged() derives the second pair from the
 * first, velocityChanged() the first from the second, and both write value_ directly.
 * rememberPositions() has to run before moveInstances() if previous is to hold the place before
 * the move.
 */
#include "runtime/internal.hpp"
#include "runtime/world.hpp"

namespace palmora {

class Motion {
public:
    static void advance(Instance& instance) {
        if (instance.onPath())
            walkPath(instance);
        else if (instance.speed != 0 || instance.gravity != 0)
            drift(instance);
    }

private:
    static void drift(Instance& instance) {
        if (instance.friction != 0) {
            const double slowed = abs(instance.speed) - instance.friction;
            // Friction works on the size of the speed and puts the sign back, so -3 with friction
            // 1 becomes -2. A remainder within the tolerance counts as a stop.
            instance.speed = above(slowed, 0) ? sign(instance.speed) * slowed : 0;
        }
        if (instance.gravity != 0) {
            const Point pull = polar(instance.gravity, instance.gravity_direction);
            instance.hspeed += pull.x;
            instance.vspeed += pull.y;
        }
        instance.moveBy(instance.velocity());
    }

    static void walkPath(Instance& instance) {
        instance.speed = 0;
        if (instance.path_speed == 0)
            return;
        const double length = lengthOf(instance.route_);
        const double reached = instance.path_position * length + instance.path_speed;
        const Point from = pointAlong(instance.route_, instance.path_position);
        // The step is taken in pixels: from 0.25 on a path of 200, a path_speed of 10 gives 60 /
        // 200 = 0.3. A path of no length goes straight to 1 without a division, and exactly 1 is
        // what ends the path below.
        instance.path_position = below(reached, length) && length > 0 ? max(reached, 0) / length : 1;
        const Point to = pointAlong(instance.route_, instance.path_position);
        if (to != from)
            instance.direction = directionTo(from, to);
        instance.moveTo(to);
        if (instance.path_position == 1)
            instance.endPath();
    }
};

void Instance::headingChanged() {
    direction.value_ = wrap(direction, 360);
    const Point vector = speed == 0 ? Point{} : polar(speed, direction);
    hspeed.value_ = vector.x;
    vspeed.value_ = vector.y;
}

void Instance::velocityChanged() {
    speed.value_ = distance({}, velocity());
    // A standstill has no direction, so the last one is kept rather than turned to 0.
    if (speed != 0)
        direction.value_ = directionTo({}, velocity());
}

void Instance::setMotion(double newDirection, double newSpeed) {
    direction.value_ = newDirection;
    speed.value_ = newSpeed;
    headingChanged();
}

void Instance::followPath(const Path& path, double pixelsPerStep) {
    route_ = path;
    path_position = 0;
    path_speed = pixelsPerStep;
}

void internal::rememberPositions() {
    for (Instance& instance : allInstances())
        instance.previous = instance.position();
}

void internal::moveInstances() {
    for (Instance& instance : allInstances())
        Motion::advance(instance);
}

} // namespace palmora
