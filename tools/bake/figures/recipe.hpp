#pragma once

#include "bake/figures/painter.hpp"
#include "bake/sprite.hpp"

namespace palmora::bake::figures {

/// The parts that sprites are composed of.
struct Library {
    ByName<Body> bodies;
    ByName<Thing> things;
    ByName<Pose> poses;
};

/// All that is needed to paint one sprite.
struct Recipe {
    std::string name;
    Place place;
    std::vector<Figure> figures;   ///< The first one sets the length and the atlas group, and is the one pinned.
    std::vector<const Body*> cast; ///< The first figure's body frame by frame, if it changes.
    int frames = 1;                ///< The pose is stretched or squeezed to this many.
    int pad = 0;                   ///< Copies of the first frame that go before them.
    std::vector<Vector> pins;      ///< Where the head is in each frame, repeating.
    Bounds box{-7, -7, 7, 7};      ///< Relative to the origin.
};

/// The sprites of a `[[set]]`: each of its name patterns for each of its bodies and weapons.
std::vector<Recipe> readSet(const toml::table& set, const Library& library);

} // namespace palmora::bake::figures
