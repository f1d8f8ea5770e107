#pragma once

#include "bake/diagnostics.hpp"
#include "bake/image.hpp"

#include <map>
#include <string>
#include <vector>

namespace palmora::bake {

/// In frame pixels.
using MaskBox = Bounds;

/// A pixel with at least this alpha is part of a mask; drop shadows and glows stay below it.
constexpr int solidAlpha = 128;

/// A finished sprite on its way to the atlases. All frames have one size.
struct BakedSprite {
    std::string name;
    std::string header; ///< The name header that declares it.
    std::string group;  ///< Sprites of one group share atlas pages.
    std::vector<Image> frames;
    int originX = 0;
    int originY = 0;
    MaskBox box;
    bool precise = false;                    ///< Collides by each frame's opaque pixels inside the box.
    Place place;                             ///< Where it was written, for reports.
    std::map<std::string, std::string> tags; ///< Its `data-*` attributes, without the prefix.
};

} // namespace palmora::bake
