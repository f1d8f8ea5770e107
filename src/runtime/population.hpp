#pragma once

#include "runtime/kind.hpp"
#include "runtime/spatial_index.hpp"
#include "runtime/world.hpp"

#include <memory>
#include <unordered_map>

namespace palmora {

/// Owns the instances of the current room, and keeps the lists through which they are visited. Within a frame the lists
/// only grow; sweep() takes the destroyed out of them.
class Population {
public:
    using Owned = std::vector<std::unique_ptr<Instance>>;

    /// For a new run.
    void reset(std::size_t kindCount);
    /// Drops every instance without any handler.
    void clear();

    /// Adds an instance with its kind's traits, without running its creation handler.
    Instance& add(KindId kind, Point at, InstanceId id);
    InstanceId newId() { return nextId_++; }
    void destroy(Instance& instance);
    /// Destroys it without its handler.
    void discard(Instance& instance) { setLife(instance, Instance::Life::Gone); }
    void setActive(Instance& instance, bool active);
    static void protect(Instance& instance, bool on) { instance.protected_ = on; }
    static bool isProtected(const Instance& instance) { return instance.protected_; }
    void sweep();

    /// Hands over all but the persistent instances, or, given a choice of kinds, all but those.
    Owned leaveRoom(bool (*comesAlong)(KindId) = nullptr);
    void rejoin(Owned kept);
    /// As rejoin(leaveRoom()), for a room that is entered again at once, but as a rule without listing anyone anew.
    void reenterRoom();

    Instance* find(InstanceId id) const;
    int count(KindId family) const { return family ? families_[family.index].present : 0; }
    const std::vector<Instance*>& everyone() const { return everyone_; }
    const std::vector<Instance*>& membersOf(KindId family) const {
        return family ? families_[family.index].members : nobody_;
    }
    Each<Instance> handling(Handler handler) const { return Each<Instance>(handlers_[static_cast<int>(handler)]); }
    /// Deepest first, and oldest first at one depth.
    const std::vector<Instance*>& sortByDepth();

    static bool isOlder(const Instance* a, const Instance* b) { return a->birth_ < b->birth_; }

    SpatialIndex index;

private:
    struct Family {
        std::vector<Instance*> members;
        int present = 0;
        bool hasGone = false;
    };

    static constexpr InstanceId firstSpawnedId = 100'000'000;

    void list(Instance& instance);
    void unlistAll();
    void setLife(Instance& instance, Instance::Life life);

    Owned owned_;
    std::vector<Instance*> everyone_;
    std::vector<Instance*> byDepth_;
    const std::vector<Instance*> nobody_;
    std::vector<Family> families_;
    std::array<std::vector<Instance*>, handlerCount> handlers_;
    std::unordered_map<InstanceId, Instance*> byId_;
    bool anyGone_ = false;
    InstanceId nextId_ = firstSpawnedId;
    std::uint64_t births_ = 0;
};

extern Population population;

} // namespace palmora
