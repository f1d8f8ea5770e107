#pragma once

#include <cstdint>

namespace palmora::bake::svg {

/// A number in [0, 1) that looks random and depends only on the arguments.
constexpr double noise(std::int64_t a, std::int64_t b) {
    std::uint64_t bits = std::uint64_t(a) * 0x9e3779b97f4a7c15 + std::uint64_t(b) * 0xd1b54a32d192ed03 + 1;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return double(bits >> 11) * 0x1p-53;
}

/// The ordered-dither threshold of a pixel, in (0, 1).
constexpr double ditherThreshold(int x, int y) {
    constexpr int order[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (order[y & 3][x & 3] + 0.5) / 16;
}

} // namespace palmora::bake::svg
