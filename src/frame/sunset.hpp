#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// The sea at sunset behind the score, with palms that drift apart along the horizon.
struct Sunset {
    static constexpr int reflectionLines = 138;

    int tree = 0;                                 ///< Steps until the next pair of palms.
    std::array<double, reflectionLines> mydir{};  ///< The phase of each line of the reflection,
    std::array<double, reflectionLines> wobble{}; ///< and how far it is shifted.
    RECORD_FIELDS(tree, mydir, wobble)

    void begin();
    void step();
    /// `frame` counts the frames drawn.
    void draw(int frame);

private:
    void drawReflection(int frame);
};

} // namespace palmora
