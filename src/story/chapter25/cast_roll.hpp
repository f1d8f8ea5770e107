#pragma once

// Who played in the story, rising slowly between the credits' bars once their cards have run out.

namespace palmora {

/// Frames from the first name coming up at the lower bar to the last one gone behind the upper.
int castRollFrames();
/// Draws the roll as it stands that many frames after it began, in view coordinates.
void drawCastRoll(int frame);

} // namespace palmora
