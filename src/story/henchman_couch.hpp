#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// The henchman on his couch.
struct objHenchmanCouch : Kind<objHenchmanCouch> {
    int state = 0; ///< Below 5 the scene is still running.
    int wait = 0;
    FIELDS(state, wait)
};

} // namespace palmora
