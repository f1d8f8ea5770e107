#pragma once

#include "bake/diagnostics.hpp"
#include "bake/image.hpp"

#include <map>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace palmora::bake {

/// The tones of one material, from shadow to highlight.
using Ramp = std::vector<Pixel>;

/// The only colours that content may use. A colour is named by ramp and tone: "wood2".
class Palette {
public:
    /// Throws `ContentError`.
    static Palette load(const std::filesystem::path& file);

    std::optional<Pixel> find(std::string_view name) const;
    const Ramp* findRamp(std::string_view name) const;

    /// Like `find` and `findRamp`, but an unknown name throws `ContentError` at `place`.
    Pixel colour(std::string_view name, const Place& place) const;
    const Ramp& ramp(std::string_view name, const Place& place) const;

    struct Tone {
        const Ramp* ramp;
        int index;
    };

    /// Where a colour stands in the palette, whatever its alpha.
    std::optional<Tone> toneOf(Pixel colour) const;

    /// The colour `steps` tones lighter (or darker, below 0) on its ramp, stopping at the ends. Keeps alpha.
    Pixel shifted(Pixel colour, int steps) const;

    /// The palette colour that looks most like this one. Keeps alpha.
    Pixel nearest(Pixel colour) const;

private:
    std::vector<Ramp> ramps;
    std::map<std::string, std::size_t, std::less<>> rampByName;
    std::unordered_map<std::uint32_t, std::pair<std::size_t, int>> toneByColour;
};

} // namespace palmora::bake
