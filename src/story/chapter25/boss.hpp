#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// The trip's bosses. While one stands, the room's exits stay shut and the floor is not clear. They are no enemies:
/// bullets, doors and the enemies' reactions pass them by, and killing one pays nothing.
struct objBoss : Kind<objBoss> {};

} // namespace palmora
