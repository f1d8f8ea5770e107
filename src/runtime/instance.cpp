/*
 * Implements the parts of an instance that do not depend on its kind: listing its fields for a
 * visitor, keeping its collision shape up to date, drawing its sprite, and the per-step passes for
 * timers and animation. Changes to position, scale, angle or sprite only mark the shape stale, and
 * shape() rebuilds it when next asked.
 */
#include "runtime/instance.hpp"

#include "runtime/draw.hpp"
#include "runtime/internal.hpp"
#include "runtime/population.hpp"

namespace palmora {

Instance::~Instance() = default;

void Instance::visitFields(FieldVisitor& visitor) {
    // Names and arguments are matched by position, so a new field must go in the same place in
    // both lists. `path_points` stands for `route_`.
    static constexpr std::string_view list =
        "x, y, visible, persistent, image_index, image_speed, solid, depth, mask_index, sprite_index, image_alpha, "
        "image_angle, image_xscale, image_yscale, image_blend, direction, speed, friction, gravity, gravity_direction, "
        "path_points, path_position, path_speed";
    static constexpr auto names = splitNames<countNames(list)>(list);
    visitor.visitAll(names, x, y, visible, persistent, image_index, image_speed, solid, depth, mask_index, sprite_index,
                     image_alpha, image_angle, image_xscale, image_yscale, image_blend, direction, speed, friction,
                     gravity, gravity_direction, route_, path_position, path_speed);
    constexpr std::string_view timerNames[timerCount] = {"alarm0", "alarm1", "alarm2", "alarm3", "alarm4",
                                                         "alarm5", "alarm6", "alarm7", "alarm8"};
    for (int number = 0; number < timerCount; ++number)
        visitor.visit(timerNames[number], fieldOf(alarm[number]));
}

void Instance::destroy() {
    population.destroy(*this);
}

void Instance::moveTo(Point point) {
    x = point.x;
    y = point.y;
}

void Instance::setScale(double scale) {
    image_xscale = scale;
    image_yscale = scale;
}

// `image_index` is a plain field whose changes do not mark the shape stale, so its address is
// passed rather than its value.
const Shape& Instance::shape() const {
    if (shapeStale_) {
        const Sprite mask = mask_index.get() ? mask_index.get() : sprite_index.get();
        shape_ = Shape(spriteInfo(mask), &image_index, position(), {image_xscale, image_yscale}, image_angle);
        shapeStale_ = false;
    }
    return shape_;
}

void Instance::queueForIndexing() {
    // Fields can be set before the instance is born, when it has no place in the index yet.
    if (life_ != Life::Unborn)
        population.index.queue(*this);
}

void Instance::drawSelf() const {
    drawSprite(sprite_index, image_index, position(), look());
}

void Instance::drawShadow(Point offset) const {
    drawSprite(sprite_index, image_index, position() + offset, look().shadow());
}

void internal::runTimers() {
    for (Instance& instance : population.handling(Handler::Timer)) {
        // All are counted before any fires, so a timer that another arms for one step waits for the next step.
        std::array<bool, Instance::timerCount> due{};
        for (int number = 0; number < Instance::timerCount; ++number) {
            double& steps = instance.alarm[number];
            // A timer at 0 or below is off and is not counted. One set to 2.5 goes to 1.5, 0.5 and
            // -0.5, and fires on the third step.
            due[number] = steps > 0 && atMost(--steps, 0);
            // Switched off before timer() runs, so the handler can arm the same timer again.
            if (due[number])
                steps = -1;
        }
        for (int number = 0; number < Instance::timerCount; ++number)
            if (due[number] && instance.present())
                instance.timer(number);
    }
}

void internal::animateInstances() {
    for (Instance& instance : allInstances()) {
        if (instance.image_speed == 0)
            continue;
        const int frames = frameCount(instance.sprite_index);
        instance.image_index += instance.image_speed;
        if (frames == 0 || (below(instance.image_index, frames) && atLeast(instance.image_index, 0)))
            continue;
        // Reaching the frame count starts over at exactly 0: with 4 frames, 3.5 plus a speed of
        // 0.5 gives 0. Running backwards below 0 also ends the animation. The index is set before
        // animationEnd(), so the handler sees the new value and may replace it.
        instance.image_index = nearly(instance.image_index, frames) ? 0 : wrap(instance.image_index, frames);
        instance.animationEnd();
    }
}

} // namespace palmora
