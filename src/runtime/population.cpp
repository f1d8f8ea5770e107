#include "runtime/population.hpp"

#include "runtime/internal.hpp"

#include <algorithm>
#include <utility>

namespace palmora {

Population population;

void Population::reset(std::size_t kindCount) {
    clear();
    families_.assign(kindCount, {});
    nextId_ = firstSpawnedId;
}

void Population::clear() {
    unlistAll();
    owned_.clear();
}

Instance& Population::add(KindId kind, Point at, InstanceId id) {
    const KindInfo& info = internal::kindInfo(kind);
    Instance& instance = *owned_.emplace_back(info.construct ? info.construct() : new Instance);
    instance.kind_ = info.construct ? kind : KindId{};
    instance.id_ = id;
    instance.birth_ = ++births_;
    instance.moveTo(at);
    instance.previous = at;
    instance.sprite_index = info.traits.sprite;
    instance.mask_index = info.traits.mask;
    instance.depth = info.traits.depth;
    instance.solid = info.traits.solid;
    instance.visible = info.traits.visible;
    instance.persistent = info.traits.persistent;
    instance.life_ = Instance::Life::Active;
    list(instance);
    return instance;
}

void Population::list(Instance& instance) {
    everyone_.push_back(&instance);
    byDepth_.push_back(&instance);
    byId_[instance.id_] = &instance;
    for (KindId kind = instance.kind_; kind; kind = parentOf(kind)) {
        families_[kind.index].members.push_back(&instance);
        families_[kind.index].present += instance.present();
    }
    const KindInfo& info = internal::kindInfo(instance.kind_);
    for (int handler = 0; handler < handlerCount; ++handler)
        if (info.handles[handler])
            handlers_[handler].push_back(&instance);
    index.queue(instance);
}

void Population::unlistAll() {
    index.remove(everyone_);
    everyone_.clear();
    byDepth_.clear();
    byId_.clear();
    // The lists keep their room, for the instances that are listed again at once.
    for (Family& family : families_) {
        family.members.clear();
        family.present = 0;
        family.hasGone = false;
    }
    for (std::vector<Instance*>& handling : handlers_)
        handling.clear();
    anyGone_ = false;
}

void Population::setLife(Instance& instance, Instance::Life life) {
    const bool wasPresent = instance.present();
    instance.life_ = life;
    const bool gone = !instance.alive();
    for (KindId kind = instance.kind_; kind; kind = parentOf(kind)) {
        families_[kind.index].present += instance.present() - wasPresent;
        families_[kind.index].hasGone |= gone;
    }
    if (gone) {
        byId_.erase(instance.id_);
        anyGone_ = true;
    }
}

void Population::destroy(Instance& instance) {
    if (instance.protected_ || (instance.life_ != Instance::Life::Active && instance.life_ != Instance::Life::Dormant))
        return;
    setLife(instance, Instance::Life::Dying);
    instance.destroyed();
    discard(instance);
}

void Population::setActive(Instance& instance, bool active) {
    if (instance.life_ == (active ? Instance::Life::Dormant : Instance::Life::Active))
        setLife(instance, active ? Instance::Life::Active : Instance::Life::Dormant);
}

void Population::sweep() {
    if (!std::exchange(anyGone_, false))
        return;
    const auto isGone = [](const auto& instance) { return !instance->alive(); };
    for (Family& family : families_)
        if (std::exchange(family.hasGone, false))
            std::erase_if(family.members, isGone);
    for (std::vector<Instance*>& handling : handlers_)
        std::erase_if(handling, isGone);
    std::erase_if(byDepth_, isGone);

    everyone_.clear();
    for (std::unique_ptr<Instance>& instance : owned_) {
        if (instance->alive()) {
            everyone_.push_back(instance.get());
        } else {
            index.remove(*instance);
            instance.reset();
        }
    }
    std::erase(owned_, nullptr);
}

Population::Owned Population::leaveRoom(bool (*comesAlong)(KindId)) {
    sweep();
    unlistAll();
    Owned staying;
    for (std::unique_ptr<Instance>& instance : std::exchange(owned_, {})) {
        if (comesAlong ? comesAlong(instance->kind_) : instance->persistent) {
            instance->life_ = Instance::Life::Active;
            list(*owned_.emplace_back(std::move(instance)));
        } else {
            // Makes the flag its own, so that what other rooms switch meanwhile can be told from it.
            instance->solid = bool(instance->solid);
            staying.push_back(std::move(instance));
        }
    }
    return staying;
}

void Population::rejoin(Owned kept) {
    const auto cameAlong = std::ssize(owned_);
    for (std::unique_ptr<Instance>& instance : kept) {
        instance->solid = (instance->solid.stamp_ & 1) != 0;
        if (!find(instance->id_))
            owned_.push_back(std::move(instance));
    }
    unlistAll();
    // owned_ only grows at its end, by the newborn, and is otherwise only ever filtered: those who came along and
    // those whom the room kept are each oldest first already.
    std::ranges::inplace_merge(owned_, owned_.begin() + cameAlong, isOlder, &std::unique_ptr<Instance>::get);
    for (const std::unique_ptr<Instance>& instance : owned_)
        list(*instance);
}

void Population::reenterRoom() {
    sweep();
    index.remove(everyone_);
    // Otherwise two share an id, and one of them would be dropped, or the index holds others too. leaveRoom() would
    // begin with the same two steps, and finds them done.
    if (byId_.size() != owned_.size() || !index.empty()) {
        rejoin(leaveRoom());
        return;
    }
    // The solid flags are written in the same order as there, since each write takes the next stamp.
    for (const std::unique_ptr<Instance>& instance : owned_) {
        if (instance->persistent)
            setLife(*instance, Instance::Life::Active);
        else
            instance->solid = bool(instance->solid);
    }
    for (const std::unique_ptr<Instance>& instance : owned_)
        if (!instance->persistent)
            instance->solid = (instance->solid.stamp_ & 1) != 0;
    // Everyone is listed already, oldest first, in every list that listing everyone anew would fill, and by id.
    byDepth_ = everyone_;
    for (Instance* instance : everyone_)
        index.queue(*instance);
}

Instance* Population::find(InstanceId id) const {
    const auto found = byId_.find(id);
    return found == byId_.end() ? nullptr : found->second;
}

const std::vector<Instance*>& Population::sortByDepth() {
    const auto drawsFirst = [](const Instance* a, const Instance* b) {
        return a->depth != b->depth ? a->depth > b->depth : isOlder(a, b);
    };
    // As a rule only this frame's newcomers, at the end, are out of place.
    const auto unsorted = std::is_sorted_until(byDepth_.begin(), byDepth_.end(), drawsFirst);
    std::stable_sort(unsorted, byDepth_.end(), drawsFirst);
    std::inplace_merge(byDepth_.begin(), unsorted, byDepth_.end(), drawsFirst);
    return byDepth_;
}

} // namespace palmora
