#pragma once

#include "bake/diagnostics.hpp"

#include <map>

namespace palmora::bake {

/// Text of a score, with the place to report its faults at.
struct Line {
    Place place;
    std::string text;
};

/// One part of a song, with everything that it carries over from the part written above it.
struct Section {
    std::vector<Line> chords; ///< One for each bar.
    std::map<std::string, Line> voices;
    std::map<std::string, Line> drums; ///< Patterns by drum.
    std::map<std::string, Line> fill;  ///< Patterns that take over in the last bar.
};

/// A song as it is written. Time is counted in steps, which are sixteenth notes.
struct Score {
    Place place;
    std::string key = "C";
    int tempo = 0;
    int stepsPerBar = 16;
    std::map<std::string, std::string> band; ///< The instrument of each voice, and the "kit" and the "chain".
    std::vector<Section> form;               ///< In playing order.

    double seconds() const;
};

Score readScore(const std::filesystem::path& file);

} // namespace palmora::bake
