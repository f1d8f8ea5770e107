/*
 * Builds colours from numbers; `hsv` and `mix` both end in `rgb`, which limits and rounds the
 * channels.
 */
#include "runtime/colour.hpp"

#include "runtime/maths.hpp"

namespace palmora {

Colour rgb(double red, double green, double blue) {
    const auto channel = [](double value) { return static_cast<std::uint8_t>(roundToInt(clamp(value, 0, 255))); };
    return {channel(red), channel(green), channel(blue)};
}

// Hue 85 is 2 sixths; at full saturation and value the offsets 5, 3 and 1 give k of 1, 5 and 3,
// hence channels 0, 255 and 0.
Colour hsv(double hue, double saturation, double value) {
    const double sixths = wrap(hue, 255) * 6 / 255;
    const double brightest = clamp(value, 0, 255);
    const double chroma = brightest * clamp(saturation, 0, 255) / 255;
    const auto channel = [&](double offset) {
        const double k = wrap(offset + sixths, 6);
        return brightest - chroma * clamp(min(k, 4 - k), 0, 1);
    };
    return rgb(channel(5), channel(3), channel(1));
}

Colour mix(Colour from, Colour to, double t) {
    return rgb(lerp(from.r, to.r, t), lerp(from.g, to.g, t), lerp(from.b, to.b, t));
}

} // namespace palmora
