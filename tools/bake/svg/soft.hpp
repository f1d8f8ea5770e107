#pragma once

#include "bake/svg/style.hpp"

namespace palmora::bake::svg {

/// Draws the children of a `<soft>` as ordinary, anti-aliased SVG.
void drawSoft(Image& canvas, const Element& soft, const Style& style, const Documents& documents);

} // namespace palmora::bake::svg
