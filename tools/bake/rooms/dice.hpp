#pragma once

#include "runtime/asset.hpp"

#include <random>

namespace palmora::bake::rooms {

/// Chance seeded by a text, so that editing one line of a room does not reshuffle the others.
class Dice {
public:
    explicit Dice(std::string_view seed) : generator(hashName(seed)) {}

    /// From 0 up to, not including, the limit. The standard distributions differ between libraries.
    int below(int limit) { return static_cast<int>(generator() % static_cast<unsigned>(limit)); }

private:
    std::mt19937 generator;
};

} // namespace palmora::bake::rooms
