#pragma once

#include "bake/palette.hpp"
#include "bake/svg/stencil.hpp"

namespace palmora::bake::svg {

/// The palette as seen through the `swap`s around an element.
class Colours {
public:
    explicit Colours(const Palette& master) : palette(&master) {}

    /// With an inner element's `swap`, which is applied before those already here.
    Colours swapped(std::string_view swaps, const Place& place) const;
    Pixel named(std::string_view name, const Place& place) const;

    const Palette* palette;

private:
    using Swap = std::vector<std::pair<Pixel, Pixel>>;
    std::vector<Swap> swaps;
};

/// What a fill or stroke does to the pixels that it covers.
class Paint {
public:
    Paint(std::string_view text, const Colours& colours, const Place& place);
    explicit Paint(Image pattern) : blend(Blend::tiled), tile(std::move(pattern)) {}

    void apply(Image& canvas, const Stencil& stencil) const;

private:
    enum class Blend { dithered, speckled, down, right, out, tiled };

    /// A colour to set, or else a number of tones to move what is there.
    struct Ink {
        std::optional<Pixel> colour;
        int shift = 0;
    };

    void addInk(const std::string& name, const Colours& colours, const Place& place);
    void fillInTones();
    const Ink& inkAt(int x, int y, const Bounds& shape) const;

    const Palette* palette = nullptr;
    Blend blend = Blend::dithered;
    std::vector<Ink> inks;
    double share = 0.5; ///< Of the second ink in a dither or speckle.
    Image tile;
};

} // namespace palmora::bake::svg
