#pragma once

// The names of all kinds and rooms, over the runtime: the one header that every game file starts from.

#include "runtime/runtime.hpp"

namespace palmora {

namespace catalog {

enum class KindNumber : std::int16_t {
#define KIND(name) name,
#include "catalog/kinds.def"
#undef KIND
};

enum class RoomNumber : std::int16_t {
#define ROOM(name) name,
#include "catalog/rooms.def"
#undef ROOM
};

std::span<const std::string_view> kindNames();
std::span<const std::string_view> roomNames();

} // namespace catalog

#define KIND(name)                                                                                                     \
    struct name;                                                                                                       \
    template <>                                                                                                        \
    inline constexpr KindId kindOf<name>{static_cast<std::int16_t>(catalog::KindNumber::name)};
#include "catalog/kinds.def"
#undef KIND

#define ROOM(name) inline constexpr Room name{static_cast<std::int16_t>(catalog::RoomNumber::name)};
#include "catalog/rooms.def"
#undef ROOM

} // namespace palmora
