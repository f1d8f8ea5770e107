#pragma once

#include <cstdint>
#include <string_view>

namespace palmora {

/// A kind as a value, for tables and fields. A default-constructed one is "none" and tests false.
struct KindId {
    std::int16_t index = -1;

    constexpr explicit operator bool() const { return index >= 0; }
    friend constexpr bool operator==(KindId a, KindId b) { return a.index == b.index; }
};

/// The id of a kind. The catalog specialises this for every name, written or not.
template <class T>
inline constexpr KindId kindOf = T::isMissingFromTheCatalog;

std::string_view nameOf(KindId kind);
KindId findKind(std::string_view name);
/// None for a kind at the root.
KindId parentOf(KindId kind);
/// Whether `kind` is `family` or lies below it.
bool isKindOf(KindId kind, KindId family);
/// False for a kind that has only its name in the catalog so far.
bool isWritten(KindId kind);

/// A room, by its place in the room order. A default-constructed one is "none" and tests false.
struct Room {
    std::int16_t index = -1;

    constexpr explicit operator bool() const { return index >= 0; }
    friend constexpr bool operator==(Room a, Room b) { return a.index == b.index; }
};

std::string_view nameOf(Room room);
Room findRoom(std::string_view name);
/// None unless the number lies in the room order.
Room roomNumbered(int number);

using InstanceId = std::int32_t;
inline constexpr InstanceId noInstance = -4;

} // namespace palmora
