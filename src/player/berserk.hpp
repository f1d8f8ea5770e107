#pragma once

namespace palmora {

/// The red vignette and noise that flare at each of the writer's kills. It updates the level controller's `kills` (his
/// count as last seen) and `killamount` (the strength), and draws in view coordinates.
void scrDrawWriterBerserk(int& kills, double& killamount);

} // namespace palmora
