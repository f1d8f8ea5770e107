/*
 * Loads what the stages share; `content` must be initialised before the palette and picture key
 * that read from it, and fonts.toml may be absent.
 */
#include "bake/context.hpp"

#include "bake/files.hpp"

namespace palmora::bake {

Context::Context(const fs::path& project, const fs::path& cacheFolder)
    : root(project), content(project / "content"), palette(Palette::load(content / "palette.toml")),
      pictureKey(codeKey().add(readFile(content / "palette.toml"))), cache(cacheFolder) {
    if (fs::exists(content / "fonts.toml"))
        fonts = bakeFonts(content / "fonts.toml", diagnostics);
}

} // namespace palmora::bake
