/*
 * Loads named ramps of colours from TOML and answers lookups by name, by colour and by likeness.
 * `load` fills two indexes into `ramps`: `rampByName` serves `find` and `findRamp`, on which the
 * throwing `colour` and `ramp` rest, and `toneByColour` serves `toneOf`, on which `shifted` rests.
 * Both hold positions, not pointers, so they stay right when the vector grows.
 */
#include "bake/palette.hpp"

#include "bake/toml.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <climits>

namespace palmora::bake {
namespace {

// Leaves alpha out, so a half-transparent pixel still finds its tone.
std::uint32_t packed(Pixel colour) {
    return colour.r << 16 | colour.g << 8 | colour.b;
}

Pixel parseHex(const toml::node& node) {
    const auto text = valueOf<std::string>(node);
    const char* end = text.data() + text.size();
    std::uint32_t rgb = 0;
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end)
        throw ContentError(placeOf(node), fmt::format("'{}' is not a colour of the form #rrggbb", text));
    return {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb), 255};
}

} // namespace

Palette Palette::load(const std::filesystem::path& file) {
    Palette palette;
    const toml::table document = loadToml(file);
    for (const auto& [name, tones] : tableOf(required(document, "ramps"))) {
        // `ramps.size()` is the position this ramp takes once it is pushed at the end of the loop
        // body, so nothing may be added to `ramps` before that.
        Ramp ramp;
        for (const toml::node& tone : arrayOf(tones)) {
            const Pixel colour = parseHex(tone);
            // Shading finds a pixel's ramp by its colour.
            if (!palette.toneByColour.try_emplace(packed(colour), palette.ramps.size(), int(ramp.size())).second)
                throw ContentError(placeOf(tone), "this colour is in the palette twice");
            ramp.push_back(colour);
        }
        palette.rampByName.emplace(name.str(), palette.ramps.size());
        palette.ramps.push_back(std::move(ramp));
    }
    return palette;
}

std::optional<Pixel> Palette::find(std::string_view name) const {
    if (name.empty())
        return std::nullopt;
    const Ramp* tones = findRamp(name.substr(0, name.size() - 1));
    // "wood2" splits into ramp "wood" and tone 2. A character below '0' turns into a huge unsigned
    // number, which the size test rejects.
    const auto tone = static_cast<std::size_t>(name.back() - '0');
    return tones && tone < tones->size() ? std::optional((*tones)[tone]) : std::nullopt;
}

const Ramp* Palette::findRamp(std::string_view name) const {
    const auto found = rampByName.find(name);
    return found == rampByName.end() ? nullptr : &ramps[found->second];
}

Pixel Palette::colour(std::string_view name, const Place& place) const {
    if (const auto found = find(name))
        return *found;
    throw ContentError(place, fmt::format("colour '{}' is not in the palette", name));
}

const Ramp& Palette::ramp(std::string_view name, const Place& place) const {
    if (const Ramp* found = findRamp(name))
        return *found;
    throw ContentError(place, fmt::format("ramp '{}' is not in the palette", name));
}

std::optional<Palette::Tone> Palette::toneOf(Pixel colour) const {
    const auto found = toneByColour.find(packed(colour));
    if (found == toneByColour.end())
        return std::nullopt;
    return Tone{&ramps[found->second.first], found->second.second};
}

Pixel Palette::shifted(Pixel colour, int steps) const {
    const auto tone = toneOf(colour);
    if (!tone || colour.a == 0)
        return colour;
    // On a ramp of four tones, index 2 shifted by 5 gives 3, the last.
    Pixel result = (*tone->ramp)[std::clamp(tone->index + steps, 0, int(tone->ramp->size()) - 1)];
    result.a = colour.a;
    return result;
}

Pixel Palette::nearest(Pixel colour) const {
    Pixel best;
    int bestDistance = INT_MAX;
    for (const Ramp& tones : ramps) {
        for (const Pixel tone : tones) {
            const int r = tone.r - colour.r, g = tone.g - colour.g, b = tone.b - colour.b;
            // Squared, so the sign of a difference does not matter; 10 off costs 300 in red, 400
            // in green and 200 in blue. On a tie the earlier tone stays.
            const int distance = 3 * r * r + 4 * g * g + 2 * b * b;
            if (distance < bestDistance) {
                best = tone;
                bestDistance = distance;
            }
        }
    }
    best.a = colour.a;
    return best;
}

} // namespace palmora::bake
