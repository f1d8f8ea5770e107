#pragma once

#include <cstdint>

namespace palmora {

struct Colour {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    /// From the stored form: 24 bits with red in the low byte.
    static constexpr Colour unpack(std::uint32_t bits) {
        return {std::uint8_t(bits), std::uint8_t(bits >> 8), std::uint8_t(bits >> 16)};
    }
    constexpr std::uint32_t packed() const { return r | g << 8 | b << 16; }
    friend constexpr bool operator==(Colour, Colour) = default;
};

/// Channels are kept within 0 to 255.
Colour rgb(double red, double green, double blue);
/// All three on a scale of 0 to 255; the hue wraps.
Colour hsv(double hue, double saturation, double value);
/// `from` at 0, `to` at 1.
Colour mix(Colour from, Colour to, double t);

namespace colours {
inline constexpr Colour black{0, 0, 0};
inline constexpr Colour darkGrey{64, 64, 64};
inline constexpr Colour grey{128, 128, 128};
inline constexpr Colour silver{192, 192, 192};
inline constexpr Colour white{255, 255, 255};
inline constexpr Colour red{255, 0, 0};
inline constexpr Colour maroon{128, 0, 0};
inline constexpr Colour orange{255, 160, 64};
inline constexpr Colour yellow{255, 255, 0};
inline constexpr Colour olive{128, 128, 0};
inline constexpr Colour lime{0, 255, 0};
inline constexpr Colour darkGreen{0, 128, 0};
inline constexpr Colour mint{0, 255, 180};
inline constexpr Colour teal{0, 128, 128};
inline constexpr Colour blue{0, 0, 255};
inline constexpr Colour navy{0, 0, 128};
inline constexpr Colour purple{128, 0, 128};
inline constexpr Colour pink{255, 0, 185};
} // namespace colours

} // namespace palmora
