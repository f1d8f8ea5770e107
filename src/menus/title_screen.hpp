#pragma once

namespace palmora {

/// The title is shown with QUIT GAME highlighted, so that confirming now would end the game.
bool titleWouldQuit();

} // namespace palmora
