/*
 * Resolves colour names through the palette and the swaps, and paints the pixels that a stencil
 * covers. The `Paint` constructor parses its text into a blend and a row of inks, with the swaps
 * already applied by `Colours::named`. `apply` then has `inkAt` choose an ink for each covered
 * pixel, and sets its colour or shifts the tone already there. Patterns use no inks and are laid
 * over the canvas as tiles.
 */
#include "bake/svg/paint.hpp"

#include "bake/svg/noise.hpp"
#include "bake/words.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace palmora::bake::svg {
namespace {

const std::map<std::string_view, int> toneShifts = {
    {"none", 0}, {"lighter", 1}, {"lighter2", 2}, {"lighter3", 3}, {"darker", -1}, {"darker2", -2}, {"darker3", -3},
};

// Right and bottom are exclusive, so a single covered pixel makes a box of width 1.
Bounds coveredBounds(const Stencil& stencil) {
    Bounds covered;
    for (int y = stencil.bounds().top; y < stencil.bounds().bottom; ++y)
        for (int x = stencil.bounds().left; x < stencil.bounds().right; ++x)
            if (stencil.covers(x, y))
                covered = covered.joined({x, y, x + 1, y + 1});
    return covered;
}

} // namespace

Colours Colours::swapped(std::string_view text, const Place& place) const {
    Swap swap;
    for (const std::string& pair : words(text)) {
        const std::vector<std::string> sides = split(pair, ":");
        if (sides.size() != 2)
            throw ContentError(place, fmt::format("'{}' in swap is not from:to", pair));
        const Ramp* from = palette->findRamp(sides[0]);
        if (!from) {
            swap.emplace_back(palette->colour(sides[0], place), palette->colour(sides[1], place));
            continue;
        }
        const std::size_t sign = sides[1].find_first_of("+-");
        const Ramp& to = palette->ramp(sides[1].substr(0, sign), place);
        const int shift = sign == std::string::npos ? 0 : std::atoi(sides[1].c_str() + sign);
        // Tones past the end of the target ramp are held there: with `a:b+1` and four tones in
        // each, tones 0, 1, 2, 3 become 1, 2, 3, 3.
        for (int tone = 0; tone < std::ssize(*from); ++tone)
            swap.emplace_back((*from)[tone], to[std::clamp(tone + shift, 0, int(to.size()) - 1)]);
    }
    std::ranges::reverse(swap); // The last entry for a colour holds.
    Colours result = *this;
    // Goes in front because `named` runs through the lists in order.
    result.swaps.insert(result.swaps.begin(), std::move(swap));
    return result;
}

Pixel Colours::named(std::string_view name, const Place& place) const {
    Pixel colour = palette->colour(name, place);
    // One list replaces a colour at most once, so `a:b b:c` in a single swap turns a into b.
    // Across lists the result carries on: an inner `a:b` and an outer `b:c` turn a into c.
    for (const Swap& swap : swaps)
        if (const auto found = std::ranges::find(swap, colour, &Swap::value_type::first); found != swap.end())
            colour = found->second;
    return colour;
}

Paint::Paint(std::string_view text, const Colours& colours, const Place& place) : palette(colours.palette) {
    static const std::map<std::string_view, Blend> directions = {
        {"down", Blend::down}, {"right", Blend::right}, {"out", Blend::out}};

    // `a/b` dithers, `a~b` speckles, `a>b` grades, and `a/b/25` gives b a share of 0.25. A single
    // colour keeps the default dither, whose first and last ink are then the same.
    std::vector<std::string> parts = split(text, "/~>");
    const bool gradient = text.find('>') != std::string_view::npos;
    if (gradient) {
        const auto direction = directions.find(parts.back());
        blend = direction == directions.end() ? Blend::down : direction->second;
        if (direction != directions.end())
            parts.pop_back();
    } else if (parts.size() > 1) {
        blend = text.find('~') == std::string_view::npos ? Blend::dithered : Blend::speckled;
        if (const auto percent = toNumber(parts.back())) {
            share = *percent / 100;
            parts.pop_back();
        }
        if (parts.size() != 2)
            throw ContentError(place, fmt::format("'{}' must mix two paints", text));
    }
    for (const std::string& part : parts)
        addInk(part, colours, place);
    if (gradient)
        fillInTones();
}

void Paint::addInk(const std::string& name, const Colours& colours, const Place& place) {
    // Tone words come before the palette, so they hide colours of the same name.
    if (const auto shift = toneShifts.find(name); shift != toneShifts.end())
        inks.push_back({std::nullopt, shift->second});
    else
        inks.push_back({name == "erase" ? Pixel{} : colours.named(name, place)});
}

void Paint::fillInTones() {
    for (std::size_t i = 0; i + 1 < inks.size(); ++i) {
        if (!inks[i].colour || !inks[i + 1].colour || inks[i].colour->a == 0 || inks[i + 1].colour->a == 0)
            continue;
        const Palette::Tone from = *palette->toneOf(*inks[i].colour);
        const Palette::Tone to = *palette->toneOf(*inks[i + 1].colour);
        // Inserts one tone; the next pass starts from it and narrows the gap further, so tones 1
        // and 4 of a ramp become 1, 2, 3, 4.
        if (from.ramp == to.ramp && std::abs(to.index - from.index) > 1)
            inks.insert(inks.begin() + i + 1, {palette->shifted(*inks[i].colour, to.index > from.index ? 1 : -1)});
    }
}

const Paint::Ink& Paint::inkAt(int x, int y, const Bounds& shape) const {
    // A share of 0.25 gives the last ink 4 of the 16 pixels in each block. Thresholds follow
    // canvas coordinates, so the dithers of neighbouring shapes line up.
    if (blend == Blend::dithered)
        return ditherThreshold(x, y) < share ? inks.back() : inks.front();
    if (blend == Blend::speckled)
        return noise(x + 4096 * shape.left, y + 4096 * std::llround(share * 1000)) < share ? inks.back() : inks.front();

    // Measured at pixel centres. `out` reaches 1 at the middle of each side and nears 1.41 in the
    // corners, where the clamp holds the last ink.
    const double across = (x + 0.5 - shape.left) / shape.width();
    const double down = (y + 0.5 - shape.top) / shape.height();
    const double along = blend == Blend::out     ? 2 * std::hypot(across - 0.5, down - 0.5)
                         : blend == Blend::right ? across
                                                 : down;
    // Each ink keeps a flat band of its own; only the seams between bands are dithered.
    constexpr double seamWidth = 0.6;
    // The dither moves the position by less than 0.3 either way. With three inks, 0.5 along is 1.5
    // and stays in the middle band, while 0.3 along is 0.9 and can fall on either side of 1.
    const double position = along * double(inks.size()) + (ditherThreshold(x, y) - 0.5) * seamWidth;
    return inks[std::clamp(static_cast<int>(position), 0, int(inks.size()) - 1)];
}

void Paint::apply(Image& canvas, const Stencil& stencil) const {
    // Taken before clipping to the canvas, so a gradient keeps its course when part of the shape
    // lies outside.
    const Bounds shape = coveredBounds(stencil);
    for (int y = std::max(shape.top, 0); y < std::min(shape.bottom, canvas.height); ++y) {
        for (int x = std::max(shape.left, 0); x < std::min(shape.right, canvas.width); ++x) {
            if (!stencil.covers(x, y))
                continue;
            Pixel& pixel = canvas.at(x, y);
            // Tiles are anchored at the canvas origin, not at the shape. Only they blend through
            // `over`; an ink's colour replaces the pixel, alpha included.
            if (blend == Blend::tiled)
                pixel = over(tile.at(x % tile.width, y % tile.height), pixel);
            else if (const Ink& ink = inkAt(x, y, shape); ink.colour)
                pixel = *ink.colour;
            else
                pixel = palette->shifted(pixel, ink.shift);
        }
    }
}

} // namespace palmora::bake::svg
