#pragma once

#include "runtime/instance.hpp"

#include <bit>

namespace palmora {

/// The sprite that a new instance of the kind starts with; none for a kind without one.
Sprite spriteOfKind(KindId kind);

/// The base of a class that kinds share but that is no kind itself: `struct Actor : Extends<Actor, Instance>`.
template <class Self, class Parent = Instance>
struct Extends : Parent {
    using This = Self;
    using Base = Parent;
};

/// The base of every kind: `struct objLamp : Kind<objLamp, objProp>`. Its parent kind is the nearest kind above it.
template <class Self, class Parent = Instance>
struct Kind : Extends<Self, Parent> {
    static constexpr KindId kindId = kindOf<Self>;
};

/// Makes kinds known to the runtime. Write it once for each kind, in the .cpp that defines it.
#define REGISTER_KINDS(...) PALMORA_REGISTER_AT(__LINE__, __VA_ARGS__)
#define PALMORA_REGISTER_AT(line, ...) PALMORA_REGISTER_AS(line, __VA_ARGS__)
#define PALMORA_REGISTER_AS(line, ...)                                                                                 \
    [[maybe_unused]] static const bool registeredAtLine##line = ::palmora::detail::registerKinds<__VA_ARGS__>()

/// The handlers that the frame calls for whole lists of instances.
enum class Handler {
    BeginStep,
    Timer,
    Keys,
    Step,
    Collisions,
    EndStep,
    PreDraw,
    DrawEnd,
    OverlayBegin,
    Overlay,
};
inline constexpr int handlerCount = static_cast<int>(Handler::Overlay) + 1;

struct CollisionRule {
    using Method = void (Instance::*)();

    KindId other;
    Method method = nullptr; ///< Cast back to its own type by `call`.
    void (*call)(Method, Instance& self, Instance& other) = nullptr;
};

struct KindInfo {
    KindId parent;
    Traits traits;
    Instance* (*construct)() = nullptr;
    std::array<bool, handlerCount> handles{};
    std::vector<CollisionRule> collisions;

    /// Replaces an inherited rule for the same other kind.
    void addCollision(const CollisionRule& rule);
};

/// Instance stands for any kind, even one that is only named in the catalog.
template <class Argument, class Other>
concept CanStandFor = std::is_same_v<Argument, Instance> || std::is_base_of_v<Argument, Other>;

/// A kind lists what it reacts to in `static void collisions(Collisions<objLamp>& on)`, and inherits its parents'
/// rules. A rule runs in every step of an overlap, once for each other instance; where rules name both a kind and one
/// above it, only the nearer runs.
template <class Self>
class Collisions {
public:
    explicit Collisions(KindInfo& info) : info_(info) {}

    /// The method takes the other instance (as Other or any base of it), or nothing.
    template <class Other, class Owner, class... Argument>
    void touching(void (Owner::*method)(Argument&...)) {
        static_assert(std::is_base_of_v<Owner, Self>);
        static_assert((CanStandFor<std::remove_const_t<Argument>, Other> && ...));
        using Exact = decltype(method);
        info_.addCollision({kindOf<Other>, std::bit_cast<CollisionRule::Method>(method),
                            [](CollisionRule::Method stored, Instance& self, [[maybe_unused]] Instance& other) {
                                (static_cast<Owner&>(self).*
                                 std::bit_cast<Exact>(stored))(static_cast<Argument&>(other)...);
                            }});
    }

    /// Drops the inherited rule for that kind.
    template <class Other>
    void ignoring() {
        info_.addCollision({kindOf<Other>});
    }

private:
    KindInfo& info_;
};

namespace detail {

void addKind(KindId kind, KindInfo info);

template <class T>
void collectCollisions(KindInfo& info) {
    if constexpr (!std::is_same_v<T, Instance>) {
        collectCollisions<typename T::Base>(info);
        if constexpr (requires(Collisions<T> on) { T::collisions(on); }) {
            Collisions<T> on(info);
            T::collisions(on);
        }
    }
}

template <class Owner, class... Arguments>
constexpr bool isOverridden(void (Owner::*)(Arguments...)) {
    return !std::is_same_v<Owner, Instance>;
}

template <class T>
void registerKind() {
    static_assert(T::kindId == kindOf<T>, "a kind derives from Kind<itself, its parent>");
    KindInfo info;
    info.parent = T::Base::kindId;
    info.traits = T::traits;
    info.construct = []() -> Instance* { return new T; };
    collectCollisions<T>(info);
    info.handles = {
        isOverridden(&T::beginStep),
        isOverridden(&T::timer),
        isOverridden(&T::keyHeld) || isOverridden(&T::keyPressed) || isOverridden(&T::keyReleased),
        isOverridden(&T::step),
        !info.collisions.empty(),
        isOverridden(&T::endStep),
        isOverridden(&T::preDraw),
        isOverridden(&T::drawEnd),
        isOverridden(&T::overlayBegin),
        isOverridden(&T::overlay),
    };
    addKind(kindOf<T>, std::move(info));
}

template <class... T>
bool registerKinds() {
    (registerKind<T>(), ...);
    return true;
}

} // namespace detail

} // namespace palmora
