#pragma once

#include "catalog/catalog.hpp"

// A placed instance's set-up record gives it its part in one room. docs/baked-data.md lists the steps and values.

namespace palmora {

/// Runs the steps in order. A step whose value does not fit its field is skipped; the build reports those.
void applySetup(Instance& instance, const Json& record);

/// "file:line: error: reason" for each step of the layout's records that could not run.
std::vector<std::string> setupFaults(const RoomLayout& layout);

} // namespace palmora
