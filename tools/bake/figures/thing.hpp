#pragma once

#include "bake/figures/drawing.hpp"
#include "bake/figures/sources.hpp"

#include <optional>

namespace palmora::bake::figures {

/// How a part of a figure meets the others.
enum class Finish {
    rounded, ///< Lit and shaded by its shape, and outlined: limbs and torsos.
    solid,   ///< Outlined, and otherwise left as drawn.
    bare,    ///< No outline: fire, smoke, spilt blood.
    stain,   ///< Shows only on what is already there.
};

/// A weapon, a prop or a wound: a drawing that points right and is put somewhere on a figure.
struct Thing {
    Drawing picture;
    Drawing swung;   ///< Replaces the picture while a swing smears.
    Drawing dropped; ///< Replaces the picture while it lies on the floor.
    Finish finish = Finish::solid;
    Vector grip;                  ///< The point of the picture that lies in the hand or on the anchor.
    std::optional<Vector> second; ///< Where the left hand holds it, from the grip.
    Vector muzzle;                ///< The muzzle or tip, from the grip.
    std::string flash;            ///< The thing that appears at the muzzle.
    std::string walk;             ///< The poses that `{walk}` and `{attack}` stand for.
    std::string attack;
};

Thing readThing(const toml::table& table, const Sources& sources);

} // namespace palmora::bake::figures
