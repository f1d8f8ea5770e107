#pragma once

#include "runtime/instance.hpp"

#include <functional>

// The instances of the current room. A kind stands for its whole family: itself and every kind below it.
// The forms that take a KindId, and exists, count and destroyAll, need only the kind's name in the catalog.

namespace palmora {

/// Creates an instance and runs its creation handler. What the caller writes afterwards overrides that.
Instance& spawn(KindId kind, Point at);
Instance& spawn(KindId kind, Point at, double depth);

template <class T>
T& spawn(Point at) {
    return dynamic_cast<T&>(spawn(kindOf<T>, at));
}
template <class T>
T& spawn(Point at, double depth) {
    return dynamic_cast<T&>(spawn(kindOf<T>, at, depth));
}

/// The instances that were there when the loop began, oldest first, less those destroyed or deactivated since.
/// Creating and destroying inside the loop is safe. Do not keep one beyond the frame.
template <class T>
class Each {
public:
    struct End {};

    explicit Each(const std::vector<Instance*>& list) : list_(&list), end_(list.size()) { skipAbsent(); }

    Each begin() const { return *this; }
    End end() const { return {}; }
    bool operator==(End) const { return at_ == end_; }
    T& operator*() const { return static_cast<T&>(*(*list_)[at_]); }
    void operator++() {
        constexpr std::size_t lead = 8;
        if (++at_ + lead < end_)
            (*list_)[at_ + lead]->prefetch();
        skipAbsent();
    }

private:
    void skipAbsent() {
        while (at_ < end_ && !(*list_)[at_]->present())
            ++at_;
    }

    const std::vector<Instance*>* list_;
    std::size_t at_ = 0;
    std::size_t end_;
};

namespace detail {
const std::vector<Instance*>& membersOf(KindId family);
}

Each<Instance> allInstances();
inline Each<Instance> all(KindId family) {
    return Each<Instance>(detail::membersOf(family));
}
template <class T>
Each<T> all() {
    return Each<T>(detail::membersOf(kindOf<T>));
}

int count(KindId family);
inline bool exists(KindId family) {
    return count(family) > 0;
}
template <class T>
int count() {
    return count(kindOf<T>);
}
/// Whether an instance of any of the families exists.
template <class... T>
bool exists() {
    return (exists(kindOf<T>) || ...);
}

/// The oldest of a family, or null: `if (objPlayer* player = first<objPlayer>())`.
[[nodiscard]] Instance* first(KindId family);
template <class T>
[[nodiscard]] T* first() {
    return static_cast<T*>(first(kindOf<T>));
}

/// The one whose position is nearest, or null.
[[nodiscard]] Instance* nearest(KindId family, Point to);
template <class T>
[[nodiscard]] T* nearest(Point to) {
    return static_cast<T*>(nearest(kindOf<T>, to));
}

/// The oldest of a family whose mask covers the point, overlaps the box, or lies across the line.
[[nodiscard]] Instance* atPoint(KindId family, Point point, const Instance* except = nullptr);
[[nodiscard]] Instance* inBox(KindId family, const Box& box, const Instance* except = nullptr);
[[nodiscard]] Instance* onLine(KindId family, Point from, Point to, const Instance* except = nullptr);
template <class T>
[[nodiscard]] T* atPoint(Point point) {
    return static_cast<T*>(atPoint(kindOf<T>, point));
}

/// Shows `done` every instance whose bounds overlap the box, in no order and some more than once, until it answers
/// true. It must not move, create or destroy anything.
void searchBox(const Box& box, const std::function<bool(const Instance&)>& done);

void destroyAll(KindId family);
template <class... T>
void destroyAll() {
    (destroyAll(kindOf<T>), ...);
}

inline void setDepth(KindId family, double depth) {
    for (Instance& instance : all(family))
        instance.depth = depth;
}

/// Writes the solid flag of every present instance of the family, at a cost that does not grow with their number.
void setSolid(KindId family, bool solid);
template <class... T>
void setSolid(bool solid) {
    (setSolid(kindOf<T>, solid), ...);
}

/// A deactivated instance neither runs, draws, counts its timers nor turns up in any query.
void deactivate(Instance& instance);
void deactivateAllBut(const Instance& spared);
void activate(KindId family);
void activateAll();

} // namespace palmora
