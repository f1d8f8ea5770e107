#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace palmora::bake {

/// Straight (not premultiplied) colour.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(Pixel, Pixel) = default;
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Image() = default;
    Image(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h) {}

    std::string_view bytes() const {
        return {reinterpret_cast<const char*>(pixels.data()), pixels.size() * sizeof(Pixel)};
    }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

/// Right and bottom are exclusive.
struct Bounds {
    int left = 0, top = 0, right = 0, bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    Bounds joined(const Bounds& other) const;
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

/// `top` laid over `bottom`.
Pixel over(Pixel top, Pixel bottom);

/// Lays `source` over `target` with its corner at (x, y), each pixel `scale` times as large.
void paste(Image& target, const Image& source, int x, int y, int scale = 1);

/// The smallest box around the pixels with at least this alpha; all zero when there are none.
Bounds visibleBounds(const Image& image, int leastAlpha = 1);

Image cropped(const Image& image, const Bounds& bounds);

} // namespace palmora::bake
