#pragma once

namespace palmora {

/// Each draws every banner of its kind, in view coordinates.
void scrDrawFloorCleared();
void scrDrawLevelCleared();

} // namespace palmora
