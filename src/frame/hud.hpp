#pragma once

namespace palmora {

struct objEffector;

/// The score, combo and ammunition panels, in view coordinates. Each call also advances the score and the combo.
void scrDrawAmmo(objEffector& controller);
/// The same with a counter of spare ammunition, for the soldier and the bear.
void scrZazedDrawAmmo(objEffector& controller);

/// Stored in global.ammotype and global.magammotype, as frames of the HUD's symbols.
struct AmmoSymbol {
    enum : int { Bullets, Belt, Shells, Fuel, SpareMagazine, SpareShells };
};

/// Sets global.ammo, maxammo and ammotype from the gun that the player, or his partner, holds.
void scrGetAmmoDraw();

} // namespace palmora
