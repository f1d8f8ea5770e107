#pragma once

namespace palmora {

/// Draws everything that leaves a trail on the trip, in the room's coordinates, and runs the trip son's counters.
/// Only the trail that covers the whole room takes in the placed corpses and the feeding dog.
void drawTrailSubjects(bool wholeRoom);

} // namespace palmora
