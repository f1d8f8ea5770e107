#pragma once

namespace palmora {

/// F1 saves the level checkpoint and F3 loads it, F2 restarts the game, F4 shoots every enemy, F5 rebuilds the room.
void answerDebugKeys();

} // namespace palmora
