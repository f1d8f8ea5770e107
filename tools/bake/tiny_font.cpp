/*
 * Builds a small font from pictures typed as text, in which # is a white pixel. On its first call
 * tinyFont runs through the letters of each strip, and glyphOf cuts each one's picture out of the
 * five rows.
 */
#include "bake/font.hpp"
#include "bake/words.hpp"

namespace palmora::bake {
namespace {

constexpr int letterHeight = 5;

// The letter at index i belongs to the i-th group in every row, so all rows need as many groups as
// there are letters, and a group must be equally wide in all five. Blanks part the groups, which
// is why the space character is itself drawn with dots.
struct Strip {
    std::string_view letters;
    std::string_view rows[letterHeight];
};

// clang-format off
constexpr Strip strips[] = {
    {"ABCDEFGHIJKLMNOPQRS",
     {".#. ##. .## ##. ### ### .## #.# ### ..# #.# #.. #...# #..# .#. ##. .#. ##. .##",
      "#.# #.# #.. #.# #.. #.. #.. #.# .#. ..# #.# #.. ##.## ##.# #.# #.# #.# #.# #..",
      "### ##. #.. #.# ##. ##. #.# ### .#. ..# ##. #.. #.#.# #.## #.# ##. #.# ##. .#.",
      "#.# #.# #.. #.# #.. #.. #.# #.# .#. #.# #.# #.. #...# #..# #.# #.. ##. #.# ..#",
      "#.# ##. .## ##. ### #.. .## #.# ### .#. #.# ### #...# #..# .#. #.. .## #.# ##."}},
    {"TUVWXYZ0123456789 .",
     {"### #.# #.# #...# #.# #.# ### ### .#. ##. ##. #.# ### .## ### ### ### . .",
      ".#. #.# #.# #...# #.# #.# ..# #.# ##. ..# ..# #.# #.. #.. ..# #.# #.# . .",
      ".#. #.# #.# #.#.# .#. .#. .#. #.# .#. .#. .#. ### ##. ### .#. ### ### . .",
      ".#. #.# #.# ##.## #.# .#. #.. #.# .#. #.. ..# ..# ..# #.# .#. #.# ..# . .",
      ".#. ### .#. #...# #.# .#. ### ### ### ### ##. ..# ##. ### .#. ### ##. . #"}},
    {",:!?'\"-+=/()<>$%&#*",
     {".. . # ##. # #.# ... ... ... ..# .# #. ..# #.. .## #.# .#.. .#.#. #.#",
      ".. # # ..# # #.# ... .#. ### ..# #. .# .#. .#. ##. ..# #.#. ##### .#.",
      ".. . # .#. . ... ### ### ... .#. #. .# #.. ..# .#. .#. .#.. .#.#. #.#",
      ".# # . ... . ... ... .#. ### #.. #. .# .#. .#. .## #.. #.#. ##### ...",
      "#. . # .#. . ... ... ... ... #.. .# #. ..# #.. ##. #.# .#.# .#.#. ..."}},
};
// clang-format on

Glyph glyphOf(const Strip& strip, std::size_t index) {
    // The first row decides the width, which differs between letters: 5 for M, 1 for the full
    // stop.
    const int width = static_cast<int>(words(strip.rows[0])[index].size());
    Glyph glyph{Image(width, letterHeight), 0, 0, width + 1};
    for (int y = 0; y < letterHeight; ++y) {
        const std::string row = words(strip.rows[y])[index];
        for (int x = 0; x < width; ++x)
            if (row[x] == '#')
                glyph.picture.at(x, y) = {255, 255, 255, 255};
    }
    return glyph;
}

} // namespace

// The strips hold capitals only, so lower-case text needs upperCased before its letters can be
// found here.
const BakedFont& tinyFont() {
    // Made once, on first use, and kept until the program ends, so callers may hold on to the
    // reference.
    static const BakedFont font = [] {
        BakedFont made{"tiny", letterHeight + 1, {}};
        for (const Strip& strip : strips)
            for (std::size_t i = 0; i < strip.letters.size(); ++i)
                made.glyphs[strip.letters[i]] = glyphOf(strip, i);
        return made;
    }();
    return font;
}

} // namespace palmora::bake
