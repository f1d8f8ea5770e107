#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// A shadow that deepens across the view, from nothing at its left edge.
struct objShade : Kind<objShade> {
    Colour color = colours::black; ///< What the right edge loses.
    FIELDS(color)

    void create() override;
    void draw() override;
};

} // namespace palmora
