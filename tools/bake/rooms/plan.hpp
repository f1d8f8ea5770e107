#pragma once

#include "bake/rooms/placing.hpp"

namespace palmora::bake::rooms {

/// Builds the floors, walls, glass and doors of a character plan whose first character stands at `origin`.
/// Characters lie 16 pixels apart: odd rows and columns are floor cells, and the ones between are their edges.
void readPlan(Placer& placer, const std::vector<Line>& plan, const std::vector<Line>& legend, Point origin);

} // namespace palmora::bake::rooms
