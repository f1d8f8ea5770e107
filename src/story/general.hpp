#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// General Harrow, wherever the squad meets him. While he is about, the soldier holds his fire and the open ground
/// lets him leave only the way the general sends him.
struct objGeneral : Kind<objGeneral> {};

} // namespace palmora
