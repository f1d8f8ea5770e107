#include "menus/choice_menus.hpp"

namespace palmora {

void scrDrawWeaponMask() {}

} // namespace palmora
