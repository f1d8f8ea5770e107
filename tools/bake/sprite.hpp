#pragma once

#include "bake/image.hpp"

#include <string>
#include <vector>

namespace palmora::bake {

/// In frame pixels; right and bottom are exclusive.
struct MaskBox {
    int left = 0, top = 0, right = 0, bottom = 0;
};

/// A finished sprite on its way to the atlases. All frames have one size.
struct BakedSprite {
    std::string name;
    std::string header; ///< The name header that declares it.
    std::string group;  ///< Sprites of one group share atlas pages.
    std::vector<Image> frames;
    int originX = 0;
    int originY = 0;
    MaskBox box;
    bool precise = false; ///< Collides by each frame's opaque pixels inside the box.
};

} // namespace palmora::bake
