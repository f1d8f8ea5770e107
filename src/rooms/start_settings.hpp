#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// What a room does once, when it has been built and before its room-start handlers run.
void applyStartSettings(Room room);

} // namespace palmora
