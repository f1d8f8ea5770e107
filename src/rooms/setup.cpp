/*
 * Runs the JSON steps that fit a placed instance to its room, and can check them beforehand.
 * applySetup takes the steps in order, and evaluate works out each value when its step is reached,
 * so a later step sees what an earlier one wrote. RecordCheck follows the same value forms without
 * running them, so a form added to evaluate needs its counterpart there.
 */
#include "rooms/setup.hpp"

#include "combat/blood.hpp"
#include "enemies/weapons.hpp"
#include "frame/actor.hpp"
#include "frame/globals.hpp"
#include "runtime/snapshot.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace palmora {
namespace {

constexpr double growthStep = 0.25;

bool isGlobal(std::string_view name) {
    return name.starts_with("global.");
}

std::optional<Field> globalField(std::string_view name) {
    // Cuts the prefix, so "global.level" is looked up as "level".
    return Fields(global).find(name.substr(name.find('.') + 1));
}

std::optional<Field> fieldNamed(Instance& instance, std::string_view name) {
    return isGlobal(name) ? globalField(name) : findField(instance, name);
}

// Declared ahead because values nest: the helpers below evaluate their parts through it, and it
// calls them in turn.
Json evaluate(Instance& instance, const Json& value);

double total(Instance& instance, const Json& terms) {
    double sum = 0;
    for (const Json& term : terms.items())
        sum += evaluate(instance, term).number();
    return sum;
}

Point pointOf(Instance& instance, const Json& pair) {
    return {evaluate(instance, pair.at(0)).number(), evaluate(instance, pair.at(1)).number()};
}

/// Null when there is nobody to aim at.
Json aim(Instance& instance, const Json& value) {
    Point target = pointOf(instance, value["aim"]);
    if (value["kind"].isText()) {
        const Instance* other = first(findKind(value["kind"].text()));
        if (!other)
            return {};
        // With a kind, the pair is an offset from the instance found: [0, -8] aims 8 above it.
        target = target + other->position();
    }
    return directionTo(pointOf(instance, value["from"]), target);
}

// The first key that matches decides the form, and a value with none of them is returned as it
// stands. A jitter of [10, 5] gives 10 plus a random part of up to 5; a plus of [100, 20] with a
// minus of [30] gives 90.
Json evaluate(Instance& instance, const Json& value) {
    if (value["field"].isText()) {
        const std::optional<Field> field = fieldNamed(instance, value["field"].text());
        return field ? field->read() : Json();
    }
    if (const Json& range = value["jitter"]; range.isArray())
        return range.at(0).number() + random(range.at(1).number());
    // The option drawn is evaluated too, so it may itself be computed.
    if (const Json& options = value["choice"]; options.isArray())
        return evaluate(instance, options.at(randomIndex(static_cast<int>(options.size()))));
    if (value["plus"].isArray())
        return total(instance, value["plus"]) - total(instance, value["minus"]);
    return value["aim"].isArray() ? aim(instance, value) : value;
}

void reload(Instance& instance) {
    if (auto* holder = dynamic_cast<Actor*>(&instance))
        scrGetAmmo(*holder);
}

void assign(Instance& instance, const std::string& name, const Json& value) {
    if (const std::optional<Field> field = fieldNamed(instance, name))
        field->write(evaluate(instance, value));
    // These drew a gun and its cartridges when they were created, and the cartridges must follow the new gun.
    if (name == "sprite_index" && (instance.is<objEnemy>() || instance.is<objMafiaNPC>()))
        reload(instance);
}

// Stretches the zone along one axis, x if the probe has any x, until it leaves the room or the
// place one probe away is taken. The last step is not undone, so the zone may end up to one
// growthStep of scale too far.
void grow(Instance& zone, Point probe) {
    const bool wider = probe.x != 0;
    const double extent = wider ? roomWidth() : roomHeight();
    auto& scale = wider ? zone.image_xscale : zone.image_yscale;
    const auto insideRoom = [&] {
        const Box& box = zone.bounds();
        const auto [low, high] = wider ? std::pair(box.left, box.right) : std::pair(box.top, box.bottom);
        // A box without extent would never grow out of the room, so it has to fail here for the
        // loop to end.
        return low >= 0 && high <= extent && high > low;
    };
    while (insideRoom() && zone.placeFree(zone.position() + probe))
        scale = scale + growthStep;
}

/// Finds what is wrong with one placement's record without running it.
class RecordCheck {
public:
    // The whole check happens on construction, and reasons is complete afterwards. Only set steps
    // are looked at.
    RecordCheck(const Placement& placement, std::span<const Placement> earlier)
        : kind(placement.kind), earlier(earlier) {
        for (const Json& step : placement.setup.items())
            if (step["set"].isText())
                checkAssignment(step["set"].text(), step["to"]);
    }

    std::vector<std::string> reasons;

private:
    bool accepts(const std::string& name, const Json& value) const {
        // A kind for which isWritten is false passes with any field.
        if (!isGlobal(name))
            return !isWritten(kind) || kindAccepts(kind, name, value);
        const std::optional<Field> field = globalField(name);
        return field && field->accepts(value);
    }

    void requireField(const std::string& name, const Json& value) {
        if (!accepts(name, value))
            reasons.push_back(fmt::format("{} has no field {} that takes {}", nameOf(kind), name, value.dump()));
    }

    /// Looks for the fields and kinds that a computed value reads.
    void checkSources(const Json& value) {
        if (value["field"].isText())
            requireField(value["field"].text(), 0.0);
        if (value["kind"].isText()) {
            const KindId wanted = findKind(value["kind"].text());
            // aim needs an instance that exists when the step runs, so only placements ahead of
            // this one count.
            if (std::ranges::none_of(earlier, [&](const Placement& other) { return isKindOf(other.kind, wanted); }))
                reasons.push_back(fmt::format("no {} is placed before this to aim at", nameOf(wanted)));
        }
        for (const Json& part : value.items())
            checkSources(part);
    }

    void checkAssignment(const std::string& name, const Json& value) {
        const std::string& source = value["field"].text();
        // Any option may be drawn, so the field has to take each of them.
        if (value["choice"].isArray()) {
            for (const Json& option : value["choice"].items())
                checkAssignment(name, option);
        } else if (isGlobal(source) && globalField(source)) {
            // The global's present value serves as the sample, so a field is tested against the
            // type it would really be given.
            requireField(name, globalField(source)->read());
        } else {
            // Other computed values are tested as a number, which is what sums, jitters and aims
            // produce; a plain value is tested as itself.
            requireField(name, value.isObject() ? Json(0.0) : value);
            checkSources(value);
        }
    }

    KindId kind;
    std::span<const Placement> earlier;
};

} // namespace

void applySetup(Instance& instance, const Json& record) {
    for (const Json& step : record.items()) {
        if (step["set"].isText())
            assign(instance, step["set"].text(), step["to"]);
        else if (step["grow"].isArray())
            grow(instance, pointOf(instance, step["grow"]));
        else if (step["do"].text() == "bleed")
            scrMeleeBlood(instance.position());
        else if (step["do"].text() == "reload")
            reload(instance);
    }
}

std::vector<std::string> setupFaults(const RoomLayout& layout) {
    std::vector<std::string> faults;
    const std::span<const Placement> placements = layout.instances;
    for (std::size_t i = 0; i < placements.size(); ++i) {
        // first(i) leaves out placement i itself, so a record cannot aim at its own instance.
        const RecordCheck check(placements[i], placements.first(i));
        for (const std::string& reason : check.reasons)
            faults.push_back(fmt::format("{}:{}: error: {}", layout.source, placements[i].line, reason));
    }
    return faults;
}

} // namespace palmora
