#pragma once

#include "bake/cache.hpp"
#include "bake/diagnostics.hpp"
#include "bake/font.hpp"
#include "bake/output.hpp"
#include "bake/palette.hpp"

namespace palmora::bake {

/// What every stage of one bake shares.
struct Context {
    /// Loads the palette and the fonts, which may throw `ContentError`.
    Context(const std::filesystem::path& project, const std::filesystem::path& cacheFolder);

    std::filesystem::path root;    ///< Holds content/ and src/catalog/.
    std::filesystem::path content; ///< root / "content"
    Palette palette;
    Key pictureKey; ///< The baker's code and the palette: the start of every picture's cache key.
    Cache cache;
    Diagnostics diagnostics;
    Output output;
    std::vector<BakedFont> fonts;
};

} // namespace palmora::bake
