#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// The sister on the top floor.
struct objSister : Kind<objSister> {
    bool restart = false; ///< She has fired at the player.
    FIELDS(restart)
};

} // namespace palmora
