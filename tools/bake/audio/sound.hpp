#pragma once

#include "bake/audio/studio.hpp"
#include "bake/toml.hpp"

namespace palmora::bake {

/// How one sound effect is made. content/README.md describes the fields.
struct SoundRecipe {
    Place place;
    std::vector<std::string> layers;
    std::string finish;
    double peak = 0; ///< Decibels.
    double loop = 0; ///< Seconds; 0 for a sound that is played once.
};

/// `file` holds the sounds that `like` may name.
SoundRecipe readSoundRecipe(const toml::table& sound, const toml::table& file);

/// Mono samples.
Samples renderSound(const SoundRecipe& recipe, const Studio& studio);

} // namespace palmora::bake
