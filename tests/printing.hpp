/*
 * Overloads of PrintTo, which GoogleTest finds through the namespace of the printed type, so they
 * have to stay in this one. Assets, rooms and kinds appear by name, or as "none" if unset; a
 * property appears as its value.
 */
#pragma once

#include "runtime/runtime.hpp"

#include <gtest/gtest.h>

// How failed expectations show the runtime's types.

namespace palmora {

template <class Sort>
void PrintTo(Asset<Sort> asset, std::ostream* out) {
    *out << (asset ? nameOf(asset) : "none");
}
inline void PrintTo(Room room, std::ostream* out) {
    *out << (room ? nameOf(room) : "none");
}
inline void PrintTo(KindId kind, std::ostream* out) {
    *out << (kind ? nameOf(kind) : "none");
}
inline void PrintTo(Point point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}
template <class T, Affects affects>
void PrintTo(const Property<T, affects>& property, std::ostream* out) {
    *out << testing::PrintToString(property.get());
}

} // namespace palmora
