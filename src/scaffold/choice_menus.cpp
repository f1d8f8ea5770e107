#include "menus/choice_menus.hpp"

namespace palmora {

void scrDrawMaskMenu() {}
void scrDrawWeaponMask() {}
void scrDrawCobraMaskMenu() {}
void scrDrawSonStyleMenu() {}

} // namespace palmora
