/*
 * Lists the names of kinds and rooms in the order of their .def files, so that a KindNumber or
 * RoomNumber indexes its own name.
 */
#include "catalog/catalog.hpp"

namespace palmora::catalog {

std::span<const std::string_view> kindNames() {
    static constexpr std::string_view names[] = {
#define KIND(name) #name,
#include "catalog/kinds.def"
#undef KIND
    };
    return names;
}

std::span<const std::string_view> roomNames() {
    static constexpr std::string_view names[] = {
#define ROOM(name) #name,
#include "catalog/rooms.def"
#undef ROOM
    };
    return names;
}

} // namespace palmora::catalog
