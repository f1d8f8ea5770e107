#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// What the on-screen sticks and buttons share. The start-up object creates them from the layout.
struct TouchControl : Extends<TouchControl> {
    double first_xscale = 1, first_yscale = 1; ///< Its scale at rest.
    std::string button_name;
    bool right = false; ///< The stick that aims.
    FIELDS(first_xscale, first_yscale, button_name, right)
};

} // namespace palmora
