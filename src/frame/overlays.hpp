#pragma once

// Everything that lies over a level's picture, in its order: restart prompt, grain, HUD, banners, dialogue, menus,
// fade.

namespace palmora {

struct objEffector;

/// The level controller's own. While a trip screen or a storm exists it draws only the tape glitch.
void drawOverlays(objEffector& controller);

/// The trip screen and the storm draw the picture themselves and then call these, once a frame.
void scrLSDDrawHUD();
void scrStormDrawHUD();

/// Whether the trip's overlay shows the restart prompt. The trip screen answers R itself; the level controller's
/// offer follows this one while the trip lasts.
bool tripOffersRestart();
/// Whether the storm's overlay shows the restart prompt.
bool stormOffersRestart();

} // namespace palmora
