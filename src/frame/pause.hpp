#pragma once

// A pause sets the level room aside untouched, enters rmPause, and ends when that room goes to global.lastroom.

namespace palmora {

/// The pause begins two steps later, after a short tape glitch. Asking again meanwhile changes nothing.
void requestPause();

// The start-up object calls these: as a frame begins, as it ends, and as a room starts.

void countDownToPause();
void pauseIfDue();
void resumeFromPause();

} // namespace palmora
