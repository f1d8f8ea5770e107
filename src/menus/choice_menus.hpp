#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

// The menus before a level. Each draws every open menu of its kind, in view coordinates.

void scrDrawMaskMenu();
void scrDrawWeaponMask();
void scrDrawCobraMaskMenu();
void scrDrawSonStyleMenu();

} // namespace palmora
