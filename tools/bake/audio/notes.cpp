/*
 * Turns the short notation of a voice into plain ABC that fills a section. spellVoice cuts the
 * music into bars, which are checked and filled up by barsOf, then pairs them with the section's
 * chords in turn. Unless the voice is read as written, moveOnto replaces each note by a pitch
 * counted from the chord's root, and spellPitch writes that pitch back as ABC.
 */
#include "bake/audio/notes.hpp"

#include <fmt/format.h>

#include <array>
#include <regex>
#include <sstream>

namespace palmora::bake {
namespace {

constexpr int middleC = 60;
constexpr int octave = 12;
constexpr int lowestRoot = middleC - 5;
constexpr std::string_view letters = "CDEFGAB";

/// Semitones above the root, for each letter.
using Scale = std::array<int, 7>;
// The empty quality is major, and readChord also takes the semitones of the natural letters from
// it. In "sus" the E has moved up to 5, so E and F sound the same.
const std::map<std::string, Scale> scalesByQuality = {
    {"", {0, 2, 4, 5, 7, 9, 11}},    {"m", {0, 2, 3, 5, 7, 8, 10}},   {"7", {0, 2, 4, 5, 7, 9, 10}},
    {"sus", {0, 2, 5, 5, 7, 9, 10}}, {"dim", {0, 1, 3, 5, 6, 8, 10}},
};

struct Chord {
    int root = 0;
    Scale scale{};
};

// The result lies from 55 to 66, so 72 becomes 60. The ten added octaves keep the remainder from
// going negative for low pitches.
int intoOctave(int pitch) {
    return lowestRoot + (pitch - lowestRoot + 10 * octave) % octave;
}

Chord readChord(const Line& symbol) {
    static const std::regex form("([A-G])(#?)(b?)(.*)");
    std::smatch match;
    if (!std::regex_match(symbol.text, match, form) || !scalesByQuality.contains(match[4]))
        throw ContentError(symbol.place, fmt::format("'{}' is not a chord", symbol.text));
    // For Bb, B is 11 and the flat takes off 1; intoOctave then lifts 10 to 58.
    const int natural = scalesByQuality.at("")[letters.find(symbol.text[0])];
    return {intoOctave(natural + static_cast<int>(match.length(2) - match.length(3))), scalesByQuality.at(match[4])};
}

/// Rewrites each note of a chord-following bar as the pitch it stands for.
std::string moveOnto(const std::string& bar, const Chord& chord, Reading reading) {
    static const std::regex note("(\\^?)(_?)([A-Ga-g])(,*)('*)");
    std::string moved;
    std::string rest = bar;
    for (std::smatch match; std::regex_search(rest, match, note); rest = match.suffix()) {
        const char letter = *match[3].first;
        const auto octaves = (letter >= 'a') + match.length(5) - match.length(4);
        // Over Am the root is 57, so E gives 57 + 3 = 60 and e gives 72. Close brings both to 60,
        // so octave marks make no difference there.
        const int pitch = chord.root + chord.scale[letters.find(static_cast<char>(std::toupper(letter)))] +
                          static_cast<int>(match.length(1) - match.length(2) + octaves * octave);
        moved += match.prefix().str() + spellPitch(reading == Reading::Close ? intoOctave(pitch) : pitch);
    }
    return moved + rest;
}

int stepsOf(const std::string& bar, const Place& place) {
    // The pattern is anchored, so nothing between two events can be skipped unnoticed. A missing
    // length counts as one step: "C4 z [EG]2" lasts 7.
    static const std::regex event(R"(^ *(?:z|[_^=]?[A-Ga-g][,']*|\[(?:[_^=]?[A-Ga-g][,']*)+\])([1-9]\d?)?-? *)");
    int steps = 0;
    std::smatch match;
    for (std::string rest = bar; !rest.empty(); rest = match.suffix()) {
        if (!std::regex_search(rest, match, event))
            throw ContentError(place, fmt::format("expected a note, a chord or a rest at '{}'", rest));
        steps += match[1].matched ? std::stoi(match[1]) : 1;
    }
    return steps;
}

std::vector<std::string> barsOf(const Line& music, int stepsPerBar) {
    std::vector<std::string> bars;
    std::istringstream stream(music.text);
    for (std::string bar; std::getline(stream, bar, '|');)
        bars.push_back(bar);
    for (std::string& bar : bars) {
        const int steps = stepsOf(bar, music.place);
        // Only a lone bar may be shorter than the metre: four steps are played four times in a bar
        // of 16. The test for 0 comes before the division.
        const bool isFigure = bars.size() == 1 && steps > 0 && stepsPerBar % steps == 0;
        if (steps != stepsPerBar && !isFigure)
            throw ContentError(music.place, fmt::format("'{}' lasts {} sixteenths, not {}", bar, steps, stepsPerBar));
        // The copy keeps the repeated text the same while `bar` grows.
        const std::string figure = bar;
        for (int filled = steps; filled < stepsPerBar; filled += steps)
            bar += figure;
    }
    return bars;
}

} // namespace

// 48 gives "=C,", 60 "=C", 72 "=c" and 84 "=c'". Naturals carry their sign too, or the key
// signature could alter them.
std::string spellPitch(int pitch) {
    constexpr std::array names = {"=C", "^C", "=D", "^D", "=E", "=F", "^F", "=G", "^G", "=A", "^A", "=B"};
    const int octaves = pitch / octave - middleC / octave;
    std::string name = names.at(static_cast<std::size_t>(pitch % octave));
    if (octaves <= 0)
        return name.append(static_cast<std::size_t>(-octaves), ',');
    name.back() = static_cast<char>(std::tolower(name.back()));
    return name.append(static_cast<std::size_t>(octaves - 1), '\'');
}

std::string spellVoice(const Line& music, Reading reading, const std::vector<Line>& chords, int stepsPerBar) {
    const std::vector<std::string> bars = barsOf(music, stepsPerBar);
    // Two bars fill a part of eight chords four times over, while three bars are refused. The test
    // for no bars must come first, since it guards the remainder.
    if (bars.empty() || chords.size() % bars.size() != 0)
        throw ContentError(music.place, fmt::format("{} bars do not fill a part of {}", bars.size(), chords.size()));
    std::string abc;
    for (std::size_t at = 0; at < chords.size(); ++at) {
        const std::string& bar = bars[at % bars.size()];
        abc += (reading == Reading::AsWritten ? bar : moveOnto(bar, readChord(chords[at]), reading)) + "\n";
    }
    return abc;
}

} // namespace palmora::bake
