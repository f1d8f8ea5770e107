/*
 * Lays UTF-8 text out as lines of glyphs and draws a quad for each glyph that has a picture.
 * Measuring and drawing share `layOut`, so sizes agree with what appears. Positions are worked out
 * unscaled around the text's anchor, and one transform then places, scales and turns the whole
 * block.
 */
#include "runtime/canvas.hpp"
#include "runtime/internal.hpp"

#include <cmath>

namespace palmora {

namespace {

using internal::FontInfo;
using internal::Glyph;

struct Line {
    // These point into the font's glyph table, so a line must not outlive it.
    std::vector<const Glyph*> glyphs;
    double width = 0;
};

/// Takes one character off the front of UTF-8 text.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The text must not be empty here. ASCII gives -1 and a stray continuation byte 0, and both
    // are returned as they are.
    int following = std::countl_one(lead) - 1;
    if (following <= 0)
        return lead;
    // For the bytes C3 A9, one byte follows, the mask is 1F and the result is 3 shifted by 6 plus
    // 29, or E9. Text that ends early gives what was gathered.
    char32_t character = lead & 0x3f >> following;
    for (; following > 0 && !text.empty(); --following) {
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

std::vector<Line> layOut(std::string_view text, const FontInfo& font) {
    // Starts with one line, so empty text still measures one line high.
    std::vector<Line> lines(1);
    while (!text.empty()) {
        const bool escaped = text.starts_with("\\#");
        // Drops just the backslash, leaving the "#" to be taken as a character.
        text.remove_prefix(escaped);
        const char32_t character = takeCharacter(text);
        if (character == '\n' || (character == '#' && !escaped)) {
            lines.emplace_back();
        } else if (const auto glyph = font.glyphs.find(character); glyph != font.glyphs.end()) {
            lines.back().glyphs.push_back(&glyph->second);
            lines.back().width += glyph->second.advance;
        }
    }
    return lines;
}

/// Kept to whole pixels, so that centred pixel lettering stays crisp.
template <class Alignment>
double startOf(double extent, Alignment alignment) {
    // Uses the enum order 0, 1, 2 as halves: an extent of 15 starts at 0, -7 or -15.
    return -std::floor(extent * static_cast<int>(alignment) / 2);
}

} // namespace

void drawText(std::string_view text, Point at, const TextStyle& style, const Look& look) {
    const FontInfo& font = internal::fontInfo(style.font);
    const std::vector<Line> lines = layOut(text, font);
    const internal::Affine transform = internal::canvas.toTarget.placing(at, look);
    const double height = font.height * std::ssize(lines);
    Point pen{0, startOf(height, style.valign)};
    double widest = 0;
    for (const Line& line : lines) {
        widest = max(widest, line.width);
        pen.x = startOf(line.width, style.halign);
        const Box whole = Box{0, 0, line.width, font.height}.movedBy(pen);
        for (const Glyph* glyph : line.glyphs) {
            const Box box = internal::placeInFrame(glyph->picture).movedBy(pen);
            // A glyph without a picture draws nothing but still moves the pen.
            if (box.width() > 0)
                internal::emitQuad(internal::sourceOf(glyph->picture), box, transform,
                                   internal::tintOfPart(look.colour, whole, box), look.alpha);
            pen.x += glyph->advance;
        }
        pen.y += font.height;
    }
    // Scaled by hand, since this box stays in the caller's coordinates: a centred width of 40 at
    // scale 2 runs from -40 to 40 about `at`.
    const Point corner{startOf(widest, style.halign) * look.xscale, startOf(height, style.valign) * look.yscale};
    const Box box{0, 0, widest * look.xscale, height * look.yscale};
    internal::output().picture.texts.push_back({std::string(text), box.movedBy(at + corner), look.colour});
}

double textWidth(std::string_view text, Font font) {
    double widest = 0;
    for (const Line& line : layOut(text, internal::fontInfo(font)))
        widest = max(widest, line.width);
    return widest;
}

double textHeight(std::string_view text, Font font) {
    const FontInfo& info = internal::fontInfo(font);
    return info.height * std::ssize(layOut(text, info));
}

} // namespace palmora
