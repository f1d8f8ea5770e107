#pragma once

#include "bake/figures/drawing.hpp"
#include "bake/figures/pose.hpp"
#include "bake/palette.hpp"

#include <algorithm>
#include <array>

namespace palmora::bake::figures {

/// A body's measures in pixels. Widths and thicknesses are from the middle to the edge.
struct Build {
    double shoulders = 8.5; ///< Width.
    double waist = 5.2;     ///< Width.
    double chest = 4.5;     ///< Thickness.
    double belly = 3.5;     ///< Thickness.
    double spine = 13;      ///< From the hips to the shoulders.
    double neck = 5;        ///< From the shoulders to the middle of the head.
    double arm = 13;        ///< Length.
    double leg = 19;        ///< Length.
    double biceps = 2.1;    ///< Thickness.
    double thigh = 2.8;     ///< Thickness.
    double fist = 1.7;      ///< Thickness.
    double foot = 3;        ///< Length.

    double thickness() const { return std::max(chest, belly); }
};

/// A colour, with an optional repeating print over it.
struct Cloth {
    Pixel colour;
    Drawing print;
};

struct Head {
    Drawing top;  ///< From above, facing right.
    Drawing face; ///< From the front, upright.
    Drawing back; ///< From behind, upright. Without it a figure that lies face down rests on its chin.
};

/// What a character looks like, whatever it does.
struct Body {
    std::string name;
    Build build;
    Head head;
    Cloth coat, sleeve, forearm, hand, trousers, shin, shoes;
    Drawing yoke;  ///< On the shoulders, from above, facing right. It may stand out from them.
    Drawing chest; ///< On the front of the torso, upright, from the neck down.
    Drawing back;  ///< Likewise on its back.
    std::vector<Attachment> wears;
    std::array<Pixel, 256> letters{};

    /// The colour of a letter of `drawing`. Throws `ContentError` when the body gives it none.
    Pixel ink(char letter, const Drawing& drawing) const;
};

Body readBody(const std::string& name, const toml::table& table, const Sources& sources, const Palette& palette);

} // namespace palmora::bake::figures
