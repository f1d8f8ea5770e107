#pragma once

#include <cstdint>

namespace palmora {

class Instance;

/// What an instance has to bring up to date when one of its properties is written.
enum class Affects { Shape, Heading, Velocity };

/// A member of an instance that reads and writes like a plain value, but tells its owner of every write. That is how
/// the spatial index follows `x += 3` at once, and how speed and direction stay one vector with hspeed and vspeed.
/// It cannot be copied, so write `double oldX = x;` rather than `auto`.
template <class T, Affects affects>
class Property {
public:
    using Value = T;

    explicit Property(Instance& owner, T value = {}) : value_(value), owner_(owner) {}
    Property(const Property&) = delete;

    operator T() const { return value_; }
    T get() const { return value_; }

    Property& operator=(T value);
    Property& operator=(const Property& other) { return *this = other.value_; }
    Property& operator+=(T amount) { return *this = value_ + amount; }
    Property& operator-=(T amount) { return *this = value_ - amount; }
    Property& operator*=(T factor) { return *this = value_ * factor; }
    Property& operator/=(T divisor) { return *this = value_ / divisor; }

private:
    friend class Instance;
    T value_;
    Instance& owner_;
};

/// The solid flag of an instance: whichever was written last, its own value or that of a kind it belongs to
/// (see setSolid), so switching a thousand walls is one write.
class SolidFlag {
public:
    using Value = bool;

    explicit SolidFlag(const Instance& owner) : owner_(owner) {}
    SolidFlag(const SolidFlag&) = delete;

    operator bool() const;
    SolidFlag& operator=(bool solid);
    SolidFlag& operator=(const SolidFlag& other) { return *this = bool(other); }

private:
    friend class Population;
    std::uint64_t stamp_ = 0; ///< When it was written, with the value in the lowest bit.
    const Instance& owner_;
};

} // namespace palmora
