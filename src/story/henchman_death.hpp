#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// The scene in which the mascots find the henchman.
struct objHenchmanDie : Kind<objHenchmanDie> {
    int on = 0;   ///< 0 until the player reaches him.
    int done = 0; ///< Above 0 during the long last fade.
    FIELDS(on, done)
};

} // namespace palmora
