#pragma once

// What the start-up object does with the mouse and the touch controls.

namespace palmora {

/// A mouse that moves takes over the aiming; a touch takes it back.
void chooseAimingDevice();
/// While touch aims: keeps the lock on the enemy nearest the aim point if auto-aim is on, and drops it if not.
void runTouchAutoAim();
/// Turns the held shot and throw buttons into held Z and X for every instance.
void relayHeldButtons();

/// Frees the fingers, and lets go of the walking stick and both toggles.
void resetTouchesForNewRoom();
/// The same, and lets go of the shot button and the aiming stick.
void reset_buttons();
/// Lets go of everything.
void releaseAllTouches();

} // namespace palmora
