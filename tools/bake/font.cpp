/*
 * Measures and draws text with glyphs that are already baked. Letters that the font lacks are
 * skipped both in measuring and in drawing, so the two agree; firstMissing lets a caller find them
 * beforehand.
 */
#include "bake/font.hpp"

#include <algorithm>

namespace palmora::bake {

std::optional<char32_t> BakedFont::firstMissing(std::u32string_view text) const {
    const auto missing = std::ranges::find_if(text, [&](char32_t letter) { return !glyphs.contains(letter); });
    return missing == text.end() ? std::nullopt : std::optional(*missing);
}

int BakedFont::widthOf(std::u32string_view text) const {
    int width = 0;
    for (const char32_t letter : text)
        if (const auto glyph = glyphs.find(letter); glyph != glyphs.end())
            width += glyph->second.advance;
    return width;
}

Image BakedFont::render(std::u32string_view text) const {
    const int margin = height; // Letters may reach out of their line.
    Image line(widthOf(text) + 2 * margin, height + 2 * margin);
    int pen = margin;
    for (const char32_t letter : text) {
        if (const auto glyph = glyphs.find(letter); glyph != glyphs.end()) {
            paste(line, glyph->second.picture, pen + glyph->second.left, margin + glyph->second.top);
            pen += glyph->second.advance;
        }
    }
    // Cropping also drops the blank space of leading and trailing spaces, so the picture can be
    // narrower than widthOf says.
    return cropped(line, visibleBounds(line));
}

// The pointer leads into `fonts` and holds only as long as that vector is not changed or
// destroyed.
const BakedFont* findFont(const std::vector<BakedFont>& fonts, std::string_view name) {
    const auto found = std::ranges::find(fonts, name, &BakedFont::name);
    return found == fonts.end() ? nullptr : &*found;
}

} // namespace palmora::bake
