#pragma once

#include "bake/svg/element.hpp"
#include "bake/svg/paint.hpp"

namespace palmora::bake::svg {

/// What an element hands down to those inside it.
struct Style {
    explicit Style(const Palette& palette) : colours(palette) {}

    /// The style inside `element`, but for its transform.
    Style within(const Element& element) const;

    /// A paint as written, and where.
    struct Written {
        std::string text;
        Place place;
    };

    Colours colours;
    Written fill;
    Written stroke;
    std::map<char, Written> legend;
    double strokeWidth = 1;
    bool evenOdd = false;
    Transform transform;
    Transform spriteSpace; ///< That of the innermost sprite, for mirrors.
    Point spriteSize;
    int depth = 0;
};

} // namespace palmora::bake::svg
