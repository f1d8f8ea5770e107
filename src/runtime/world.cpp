/*
 * Carries the world's requests to the one population, and adds creation, search by distance and
 * the switching of instances. Loops over a family mostly go through Each, which passes over absent
 * instances; the activating functions walk the plain lists instead, since the instances they want
 * are the ones Each leaves out.
 */
#include "runtime/world.hpp"

#include "runtime/internal.hpp"
#include "runtime/population.hpp"
#include "runtime/system.hpp"

namespace palmora {

Instance& spawn(KindId kind, Point at) {
    return spawn(kind, at, internal::kindInfo(kind).traits.depth);
}

Instance& spawn(KindId kind, Point at, double depth) {
    // An unwritten kind is only logged; the instance is still added.
    if (!isWritten(kind))
        debugLog("no such kind is written: " + std::string(nameOf(kind)));
    Instance& instance = population.add(kind, at, population.newId());
    // Set before the creation handler runs, so that the handler can read the depth or replace it.
    instance.depth = depth;
    instance.create();
    return instance;
}

Instance* findInstance(InstanceId id) {
    return id == noInstance ? nullptr : population.find(id);
}

const std::vector<Instance*>& detail::membersOf(KindId family) {
    return population.membersOf(family);
}

Each<Instance> allInstances() {
    return Each<Instance>(population.everyone());
}

int count(KindId family) {
    return population.count(family);
}

Instance* first(KindId family) {
    for (Instance& instance : all(family))
        return &instance;
    return nullptr;
}

Instance* nearest(KindId family, Point to) {
    Instance* best = nullptr;
    // Only a strictly smaller distance replaces the best, so of two equally near the older wins.
    for (Instance& instance : all(family))
        if (!best || distance(instance.position(), to) < distance(best->position(), to))
            best = &instance;
    return best;
}

void destroyAll(KindId family) {
    for (Instance& instance : all(family))
        instance.destroy();
}

void deactivate(Instance& instance) {
    population.setActive(instance, false);
}

void deactivateAllBut(const Instance& spared) {
    for (Instance& instance : allInstances())
        if (&instance != &spared)
            deactivate(instance);
}

void activate(KindId family) {
    // This walks the population's own list, so setActive must not add to it or remove from it.
    for (Instance* instance : population.membersOf(family))
        population.setActive(*instance, true);
}

void activateAll() {
    for (Instance* instance : population.everyone())
        population.setActive(*instance, true);
}

} // namespace palmora
