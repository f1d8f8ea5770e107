/*
 * Builds the title screen's raised lettering by drawing the same text many times with small
 * offsets, back to front, and a bright face last. Nothing is kept between calls: the look follows
 * entirely from the phase and, for menu items, the extrusion passed in.
 */
#include "menus/title_lettering.hpp"

#include "assets/fonts.hpp"
#include "frame/lettering.hpp"

namespace palmora {
namespace {

using namespace colours;

constexpr Point titleAt{212, 58};
constexpr Point subtitleAt{236, 92};
constexpr Point numeralAt{400, 58};

void write(std::string_view text, Font font, Point at, Tint colour, double angle = 0) {
    drawText(text, at, {font, HAlign::Centre, VAlign::Middle}, {.angle = angle, .colour = colour});
}

// The two shadow copies are 0.9 and 0.45 purple and the front one is plain. The whole line rocks
// by up to 3 degrees.
void drawSubtitle(double phase) {
    for (int copy = 2; copy >= 0; --copy)
        write("V O R R H E N", fntSubtitle, subtitleAt + Point{1, 1} * copy,
              mix(mix(mint, white, pulse(phase + 70 * copy)), purple, 0.45 * copy), -3 * dcos(0.1 * phase));
}

void drawTitle(double phase) {
    constexpr std::string_view title = "KESTRUNE PALMORA";
    constexpr int copies = 10;
    constexpr Point rise{0.5, -0.5};
    for (int copy = 0; copy < copies; ++copy)
        write(title, fntTitle, titleAt - rise * (copies - copy),
              mix(maroon, mix(pink, orange, pulse(phase + 20 * copy)), 0.2 + 0.08 * copy));
    write(title, fntTitle, titleAt + Point{0.5, 1}, black);
    write(title, fntTitle, titleAt, Tint::vertical(white, mix(yellow, orange, pulse(0.5 * phase))));
}

void drawNumeral(double phase) {
    constexpr double tilt = -20;
    constexpr Point rise{0.5, -0.5};
    // The depth breathes between 1 and 10 copies. It stays at 10 while the cosine is above about
    // 0.56 and at 1 while it is zero or less, so the numeral rests at both ends.
    const int copies = roundToInt(clamp(1 + 16 * dcos(0.25 * phase), 1, 10));
    for (int copy = 0; copy < copies; ++copy)
        write("2", fntTwo, numeralAt + rise * copy, mix(navy, teal, copy / 10.0), tilt);
    // The faces ride on top of the stack, so they move as it grows.
    const Point top = numeralAt + rise * copies;
    write("2", fntTwo, top + Point{1, 1}, black, tilt);
    write("2", fntTwo, top - Point{0.5, 0.5}, white, tilt);
    write("2", fntTwo, top, Tint::vertical(mint, mix(teal, pink, pulse(0.7 * phase))), tilt);
}

} // namespace

void drawGameLogo(double phase) {
    drawSubtitle(phase);
    drawTitle(phase);
    drawNumeral(phase);
}

void drawTitleItem(std::string_view text, Point at, double extrusion, bool highlighted, double phase) {
    constexpr Point slide{-0.5, 0};
    const int copies = roundToInt(extrusion);
    for (int copy = 0; copy < copies; ++copy) {
        const Colour lit = mix(pink, purple, pulse(2 * phase + 25 * copy));
        // An item that is not highlighted gets no separate face, so its last copy is lightened to
        // serve as one.
        write(text, fntMenu, at + slide * copy,
              highlighted ? lit : mix(darkGrey, silver, copy == copies - 1 ? 0.75 : 0));
    }
    if (!highlighted)
        return;
    const Tint faces[] = {Tint::vertical(orange, red), Tint::vertical(yellow, orange),
                          Tint::vertical(white, mix(yellow, mint, pulse(2 * phase)))};
    // The faces continue the stack where the copies end: after 14 copies they lie 7, 7.5 and 8 to
    // the left.
    for (int face = 0; face < std::ssize(faces); ++face)
        write(text, fntMenu, at + slide * (copies + face), faces[face]);
}

} // namespace palmora
