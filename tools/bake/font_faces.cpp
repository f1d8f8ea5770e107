/*
 * Bakes the fonts of a fonts.toml into one-bit pictures with FreeType. For each entry, readRecipe
 * checks the settings and finds the face's file, and rasterise draws the letters. Glyph tops are
 * first measured from the baseline; setLine moves them to the top of the line, and enlarge
 * multiplies everything last. Entries are baked in parallel, each into a slot of its own.
 */
#include "bake/files.hpp"
#include "bake/font.hpp"
#include "bake/parallel.hpp"
#include "bake/toml.hpp"
#include "bake/words.hpp"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <memory>

namespace palmora::bake {
namespace {

constexpr Pixel ink{255, 255, 255, 255};
constexpr std::u32string_view typographicMarks = U"–—‘’“”•…€№";

/// One entry of fonts.toml.
struct Recipe {
    fs::path face;
    int size = 0;
    // Pixels to the right for each pixel of height: 0.25 moves a point 8 above the baseline by 2.
    double slant = 0;
    // Extra pixels of ink to the right. The advance does not grow with it; only `spacing` widens
    // that.
    int bold = 0;
    // Extra pixels of ink downward.
    int heavy = 0;
    int spacing = 0;
    // In pixels before scaling; 0 or less lets setLine derive it from the capitals.
    int height = 0;
    int scale = 1;
    bool hollow = false;
    bool cyrillic = false;
};

Recipe readRecipe(const toml::table& entry, const toml::table& faces, const std::vector<fs::path>& installed) {
    expectKeys(entry, {"face", "size", "slant", "bold", "heavy", "spacing", "height", "scale", "hollow", "cyrillic"});
    const auto faceName = valueOf<std::string>(required(entry, "face"));
    if (!faces.contains(faceName))
        throw ContentError(placeOf(entry), fmt::format("unknown face '{}'", faceName));
    const auto fileName = valueOf<std::string>(*faces.get(faceName));
    // Only the file name is compared, so if several folders hold it, the first in path order is
    // taken.
    const auto face = std::ranges::find(installed, fs::path(fileName), &fs::path::filename);
    if (face == installed.end())
        throw ContentError(placeOf(*faces.get(faceName)),
                           fmt::format("{} is not installed (see scripts/packages.txt)", fileName));
    // These must stay in the order of Recipe's fields. Many are plain ints, so a swapped pair
    // would still compile. A scale below 1 counts as 1.
    return {*face,
            valueOf<int>(required(entry, "size")),
            valueOr(entry, "slant", 0.0),
            valueOr(entry, "bold", 0),
            valueOr(entry, "heavy", 0),
            valueOr(entry, "spacing", 0),
            valueOr(entry, "height", 0),
            std::max(1, valueOr(entry, "scale", 1)),
            valueOr(entry, "hollow", false),
            valueOr(entry, "cyrillic", false)};
}

// Both ends of each range are included. Letters that a face lacks are no error here; rasterise
// leaves them out.
std::u32string lettersOf(const Recipe& recipe) {
    std::u32string letters(typographicMarks);
    const auto add = [&](char32_t first, char32_t last) {
        for (char32_t letter = first; letter <= last; ++letter)
            letters += letter;
    };
    add(U' ', U'~');
    add(U'¡', U'ÿ');
    if (recipe.cyrillic)
        add(U'Ѐ', U'џ');
    return letters;
}

Image rimOf(const Image& letter) {
    Image rim = letter;
    for (int y = 1; y + 1 < letter.height; ++y)
        for (int x = 1; x + 1 < letter.width; ++x)
            if (letter.at(x - 1, y).a && letter.at(x + 1, y).a && letter.at(x, y - 1).a && letter.at(x, y + 1).a)
                rim.at(x, y) = {};
    return rim;
}

/// With `top` measured from the baseline.
Glyph glyphOf(const FT_GlyphSlotRec& slot, const Recipe& recipe) {
    const FT_Bitmap& bitmap = slot.bitmap;
    // Room for the thickening of the last column and row.
    Image picture(int(bitmap.width) + recipe.bold, int(bitmap.rows) + recipe.heavy);
    for (int y = 0; y < int(bitmap.rows); ++y)
        for (int x = 0; x < int(bitmap.width); ++x)
            if (bitmap.buffer[y * bitmap.pitch + x / 8] & 0x80 >> x % 8)
                for (int row = y; row <= y + recipe.heavy; ++row)
                    std::fill_n(&picture.at(x, row), recipe.bold + 1, ink);
    const Bounds inked = visibleBounds(picture);
    // Cropping shifts the picture's corner, so the bounds' left and top are added back into the
    // glyph's position below. FreeType counts up from the baseline, hence the negated bitmap_top,
    // and gives advances in 64ths: 352 rounds to 6.
    picture = cropped(picture, inked);
    return {recipe.hollow ? rimOf(picture) : picture, slot.bitmap_left + inked.left, inked.top - slot.bitmap_top,
            static_cast<int>((slot.advance.x + 32) / 64) + recipe.spacing};
}

/// Centres the capitals in the line, so that text centred on a point looks centred in every face.
void setLine(BakedFont& font, const Recipe& recipe) {
    // H must be present, which rasterise checks beforehand. With H 7 high and no height set, the
    // line is 7 + 2 * 2 = 11 high and tops move down by 9, so H goes from -7 to 2 and leaves 2
    // pixels free on either side.
    const int capitalHeight = -font.glyphs.at(U'H').top;
    font.height = recipe.height > 0 ? recipe.height : capitalHeight + 2 * ((capitalHeight + 2) / 4);
    for (auto& [letter, glyph] : font.glyphs)
        glyph.top += (font.height + capitalHeight) / 2;
}

void enlarge(BakedFont& font, int scale) {
    font.height *= scale;
    for (auto& [letter, glyph] : font.glyphs) {
        Image large(glyph.picture.width * scale, glyph.picture.height * scale);
        paste(large, glyph.picture, 0, 0, scale);
        glyph = {std::move(large), glyph.left * scale, glyph.top * scale, glyph.advance * scale};
    }
}

BakedFont rasterise(const std::string& name, const Recipe& recipe, const Place& place) {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    // Closing the library also frees its face, on the throwing paths too. Each call opens its own,
    // since fonts are baked on several threads at once.
    const std::unique_ptr<FT_LibraryRec_, FT_Error (*)(FT_Library)> owner(library, FT_Done_FreeType);
    FT_Face face = nullptr;
    if (FT_New_Face(library, recipe.face.c_str(), 0, &face) || FT_Set_Pixel_Sizes(face, 0, recipe.size))
        throw ContentError(place, fmt::format("cannot open {} at size {}", recipe.face.string(), recipe.size));
    // FreeType's matrices are in 16.16 fixed point, where this is 1.
    constexpr FT_Fixed one = 0x10000;
    FT_Matrix shear{one, static_cast<FT_Fixed>(recipe.slant * one), 0, one};
    FT_Set_Transform(face, &shear, nullptr);

    // A face's own hand-drawn bitmaps are the crispest, but cannot be slanted.
    const FT_Int32 flags = FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | (recipe.slant != 0 ? FT_LOAD_NO_BITMAP : 0);
    BakedFont font{name, 0, {}};
    for (const char32_t letter : lettersOf(recipe))
        if (FT_Get_Char_Index(face, letter) != 0 && FT_Load_Char(face, letter, flags) == 0)
            font.glyphs[letter] = glyphOf(*face->glyph, recipe);
    if (font.firstMissing(recipe.cyrillic ? U"HЖж" : U"H"))
        throw ContentError(place, "the face lacks letters that this font needs");
    // The line is set before enlarging because `recipe.height` is in unscaled pixels: a height of
    // 11 at scale 2 ends up as 22.
    setLine(font, recipe);
    enlarge(font, recipe.scale);
    return font;
}

} // namespace

std::vector<BakedFont> bakeFonts(const fs::path& file, Diagnostics& diagnostics) {
    const toml::table document = loadToml(file);
    const toml::table& faces = tableOf(required(document, "faces"));
    const std::vector<fs::path> installed = filesBelow("/usr/share/fonts");
    // The nodes point into `document`, which has to live until all fonts are done. Its tables are
    // ordered by key, and that is what sorts the result.
    std::vector<std::pair<std::string, const toml::node*>> entries;
    for (const auto& [name, entry] : tableOf(required(document, "fonts")))
        entries.emplace_back(name.str(), &entry);

    // Sized in advance, so that the threads write to separate elements and need no lock.
    std::vector<BakedFont> fonts(entries.size());
    parallelFor(entries.size(), [&](std::size_t i) {
        diagnostics.attempt([&] {
            const auto& [name, entry] = entries[i];
            if (!isIdentifier(name))
                throw ContentError(placeOf(*entry), fmt::format("'{}' cannot be a font's name", name));
            fonts[i] = rasterise(name, readRecipe(tableOf(*entry), faces, installed), placeOf(*entry));
        });
    });
    // A font whose baking threw never reached its slot, which is still without a name.
    std::erase_if(fonts, [](const BakedFont& font) { return font.name.empty(); });
    return fonts;
}

} // namespace palmora::bake
