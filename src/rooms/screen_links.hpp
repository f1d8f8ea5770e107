#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// For a screen of an open area, sets the rooms that lie beyond its four edges. Other rooms leave the links alone.
void linkScreen(Room room);

} // namespace palmora
