#pragma once

#include "frame/globals.hpp"
#include "playtest/stage.hpp"

#include <gtest/gtest.h>

namespace palmora {

/// A freshly started game with a save area of its own.
struct GameTest : testing::Test {
    playtest::Stage game;
};

/// The same, standing in an empty 640 x 480 floor.
struct ArenaTest : GameTest {
    ArenaTest() { game.arena(); }
};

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
