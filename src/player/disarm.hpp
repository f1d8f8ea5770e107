#pragma once

#include "player/player.hpp"

// Until he has killed twice, the writer unloads any gun that he picks up and throws the pieces away.

namespace palmora {

bool wouldDisarm(const objPlayer& player, KindId item);
void startDisarming(objPlayer& writer, KindId item, int ammo);
bool scrIsDisarming(const objPlayer& writer);
/// Throws whatever leaves his hands in this step of the animation.
void scrDiscardWeapons(objPlayer& writer);

} // namespace palmora
