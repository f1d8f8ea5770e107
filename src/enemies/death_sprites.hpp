#pragma once

#include "catalog/catalog.hpp"

// The corpse that each death leaves of a kind of enemy. A death with no picture of its own shows the blunt corpse,
// or else the cut one.

namespace palmora {

Sprite scrGetBlunt(KindId victim);
Sprite scrGetSharp(KindId victim);
Sprite scrGetSlash(KindId victim);
Sprite scrGetElectric(KindId victim);
Sprite scrGetHurt(KindId victim);
Sprite scrGetShot(KindId victim, int bullets);
/// One part of the body a frame. None for those who always stay in one piece.
Sprite scrGetSevered(KindId victim);

/// Whether it shows a beaten man who still writhes, frame by frame.
bool isWrithing(Sprite corpse);

} // namespace palmora
