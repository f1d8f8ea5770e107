#pragma once

#include "bake/image.hpp"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace palmora::bake {

class Diagnostics;

/// White on clear. `left` and `top` are measured from the pen, which stands at the top of the line.
struct Glyph {
    Image picture;
    int left = 0;
    int top = 0;
    int advance = 0;
};

struct BakedFont {
    std::string name;
    int height = 0;
    std::map<char32_t, Glyph> glyphs;

    std::optional<char32_t> firstMissing(std::u32string_view text) const;
    int widthOf(std::u32string_view text) const;

    /// One line of text, cropped to its ink.
    Image render(std::u32string_view text) const;
};

/// The fonts that a fonts.toml describes, sorted by name.
std::vector<BakedFont> bakeFonts(const std::filesystem::path& file, Diagnostics& diagnostics);

const BakedFont* findFont(const std::vector<BakedFont>& fonts, std::string_view name);

/// Capitals five pixels high, for signs and labels inside sprites.
const BakedFont& tinyFont();

} // namespace palmora::bake
