#pragma once

#include "bake/rooms/layout.hpp"

namespace palmora::bake::rooms {

/// Appends the steps that one word of a line stands for (`angle=80~20`, `bleed`) to a placed thing's set-up record.
void addStep(Placed& placed, const std::string& word, const Room& room, const Names& names);

/// Appends an assignment of a plain number, or of an asset's name.
void addNumber(Placed& placed, const std::string& field, double number);
void addName(Placed& placed, const std::string& field, const std::string& name);

} // namespace palmora::bake::rooms
