#pragma once

#include "bake/font.hpp"
#include "bake/svg/style.hpp"

namespace palmora::bake::svg {

/// One application of paint.
struct Coat {
    Stencil stencil;
    Style::Written paint;
};

/// What a rect, ellipse, circle, polygon, polyline, line, path, dots, pixels or text puts down, in order.
std::vector<Coat> coatsOf(const Element& element, const Style& style, const std::vector<BakedFont>& fonts);

} // namespace palmora::bake::svg
