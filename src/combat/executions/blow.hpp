#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// The range of directions that blood jets take, from the move's angle.
struct Jet {
    double from = 0;
    double to = 0;
    bool eitherSide = false;
};

namespace jets {
inline constexpr Jet wide{-120, 120};
inline constexpr Jet left{60, 120};
inline constexpr Jet right{-120, -60};
inline constexpr Jet squareRight{-110, -90};
inline constexpr Jet squareEitherSide{90, 110, true};
inline constexpr Jet behind{100, 260};
} // namespace jets

/// How far ahead of a move's position the head of a lying victim is.
inline constexpr double victimHead = 17;

struct Squirts {
    int least = 0;
    int most = 0;
    Point offset{victimHead, 0}; ///< Ahead of the move, and to its right.
    Jet jet = jets::wide;
    bool underfoot = false; ///< Drawn beneath the two figures.
};

/// All that one blow of a finishing move does to the eye and the ear.
struct Blow {
    std::array<Sound, 3> sounds{};
    bool cuts = false; ///< One of the cutting sounds plays too.
    double shake = 0;
    Squirts squirts{};
    int stains = 0;
    Point stainOffset{victimHead, 0};
};

} // namespace palmora
