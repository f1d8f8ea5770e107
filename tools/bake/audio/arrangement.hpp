#pragma once

#include "bake/audio/score.hpp"
#include "bake/toml.hpp"

namespace palmora::bake {

/// A score with all its shorthands written out.
struct Arrangement {
    std::string abc;   ///< For abc2midi. It runs on in silence while the last notes ring out.
    std::string chain; ///< SoX effects for the whole mix.
};

/// `band` is content/songs/band.toml.
Arrangement arrange(const Score& score, const toml::table& band);

} // namespace palmora::bake
