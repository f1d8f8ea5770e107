/*
 * Blends, pastes and crops pixel images and measures the area they fill. `cropped` is a `paste`
 * with a negated offset, and `paste` sends each covered pixel through `over`, so the alpha rule
 * lives in one place.
 */
#include "bake/image.hpp"

#include <algorithm>

namespace palmora::bake {

Bounds Bounds::joined(const Bounds& other) const {
    if (empty() || other.empty())
        return empty() ? other : *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

Pixel over(Pixel top, Pixel bottom) {
    if (top.a == 0)
        return bottom;
    if (top.a == 255 || bottom.a == 0)
        return top;
    // Weights are alphas scaled by 255: alpha 128 over 255 gives 32640 + 32385 = 65025, which
    // returns to alpha 255. The total is above zero, since a clear `top` has returned already.
    const int topWeight = top.a * 255;
    const int bottomWeight = bottom.a * (255 - top.a);
    const int total = topWeight + bottomWeight;
    const auto mix = [&](int upper, int lower) {
        return std::uint8_t((upper * topWeight + lower * bottomWeight + total / 2) / total);
    };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), std::uint8_t((total + 127) / 255)};
}

void paste(Image& target, const Image& source, int x, int y, int scale) {
    const int right = std::min(target.width, x + source.width * scale);
    const int bottom = std::min(target.height, y + source.height * scale);
    for (int row = std::max(y, 0); row < bottom; ++row)
        for (int column = std::max(x, 0); column < right; ++column)
            target.at(column, row) = over(source.at((column - x) / scale, (row - y) / scale), target.at(column, row));
}

Bounds visibleBounds(const Image& image, int leastAlpha) {
    Bounds bounds;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.at(x, y).a >= leastAlpha)
                bounds = bounds.joined({x, y, x + 1, y + 1});
    return bounds;
}

Image cropped(const Image& image, const Bounds& bounds) {
    Image part(bounds.width(), bounds.height());
    // The new image is clear, so `over` copies visible pixels unchanged; parts of `bounds` outside
    // `image` stay clear.
    paste(part, image, -bounds.left, -bounds.top);
    return part;
}

} // namespace palmora::bake
