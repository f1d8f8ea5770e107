#pragma once

#include "bake/svg/element.hpp"
#include "bake/svg/paint.hpp"

namespace palmora::bake::svg {

/// Whether the element asks for a pass, and so needs a layer of its own.
bool hasPasses(const Element& element);

/// Does the mechanical part of the drawing: snapping, bevel, grain, outline, shadow and opacity.
void applyPasses(Image& layer, const Element& element, const Colours& colours);

} // namespace palmora::bake::svg
