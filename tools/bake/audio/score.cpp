/*
 * Reads a score line by line into parts, then lays the parts out in playing order. ScoreReader
 * keeps the part being written, and its read must see the lines in file order, because a voice
 * needs its %%band entry first and music needs an open part. finish comes last: it checks that the
 * song is complete and copies each part into the form as often as the order names it.
 */
#include "bake/audio/score.hpp"

#include "bake/files.hpp"
#include "bake/words.hpp"

#include <fmt/format.h>

#include <cstdio>

namespace palmora::bake {
namespace {

/// Reads words of the form name:value.
std::map<std::string, Line> pairsOf(const Line& line) {
    std::map<std::string, Line> pairs;
    for (const std::string& word : words(line.text)) {
        const std::size_t colon = word.find(':');
        if (colon == word.npos || colon + 1 == word.size())
            throw ContentError(line.place, fmt::format("expected name:value, not '{}'", word));
        // Only the first colon separates, and a name given twice keeps its last value.
        pairs[word.substr(0, colon)] = {line.place, word.substr(colon + 1)};
    }
    return pairs;
}

class ScoreReader {
public:
    // Each test of a field cuts it off when it matches and leaves the line alone otherwise, so the
    // readers get only what follows it. A %%band line adds to the earlier ones, but %%drums
    // replaces the whole set, and a bare %%drums leaves the part without drums.
    void read(Line line) {
        const auto take = [&line](std::string_view field) {
            const bool found = line.text.starts_with(field);
            line.text.erase(0, found ? field.size() : 0);
            return found;
        };
        if (take("Q:1/4="))
            score.tempo = std::atoi(line.text.c_str());
        else if (take("M:"))
            readMetre(line);
        else if (take("K:"))
            score.key = line.text;
        else if (take("P:"))
            readPart(line);
        else if (take("[V:"))
            readVoice(line);
        else if (take("%%band "))
            for (const auto& [voice, instrument] : pairsOf(line))
                score.band[voice] = instrument.text;
        else if (take("%%chords "))
            readChords(line);
        else if (take("%%drums"))
            current(line).drums = pairsOf(line);
        else if (take("%%fill "))
            current(line).fill = pairsOf(line);
        else if (!line.text.empty() && !take("T:") && !take("% "))
            throw ContentError(line.place, "not a line of a score");
    }

    Score finish(const Place& file) {
        score.place = file;
        if (score.tempo <= 0 || order.text.empty())
            throw ContentError(file, "a score needs a tempo (Q:1/4=120) and an order of parts (P:ABAB)");
        for (const char name : order.text) {
            // Looking up a missing part creates an empty one, so this single test catches both
            // faults.
            if (parts[name].chords.empty())
                throw ContentError(order.place, fmt::format("part {} is missing or has no chords", name));
            score.form.push_back(parts[name]);
        }
        return score;
    }

private:
    Section& current(const Line& line) const {
        if (!part)
            throw ContentError(line.place, "music belongs in a part (P:A)");
        return *part;
    }

    void readMetre(const Line& line) {
        int beats = 0;
        int unit = 0;
        if (std::sscanf(line.text.c_str(), "%2d/%1d", &beats, &unit) != 2 || beats <= 0 || (unit != 4 && unit != 8))
            throw ContentError(line.place, "expected a metre in quarters or eighths, such as 3/4");
        // Both 3/4 and 6/8 give 12 steps. The score holds one value, so the last metre read
        // applies to all parts.
        score.stepsPerBar = beats * 16 / unit;
    }

    // The first P: line gives the order of parts; each later one opens a part.
    void readPart(const Line& line) {
        if (order.text.empty()) {
            order = line;
            return;
        }
        if (line.text.size() != 1 || order.text.find(line.text) == order.text.npos || parts.contains(line.text[0]))
            throw ContentError(line.place, "expected one letter of the order of parts, not used before");
        // The new part starts as a copy of the one written above it. Adding to a std::map leaves
        // its other elements in place, so the old pointer stays good. A fill is not carried over.
        part = &(parts[line.text[0]] = part ? *part : Section{});
        part->fill.clear();
    }

    void readChords(const Line& line) {
        // Drops the chords carried over, and ensures through `current` that `part` is set for the
        // loop.
        current(line).chords.clear();
        for (const std::string& chord : words(line.text))
            part->chords.push_back({line.place, chord});
    }

    void readVoice(const Line& line) {
        const std::size_t end = line.text.find(']');
        const std::string voice = line.text.substr(0, end);
        if (!score.band.contains(voice))
            throw ContentError(line.place, fmt::format("the band has no voice '{}'", voice));
        current(line).voices[voice] = {line.place, line.text.substr(end + 1)};
    }

    Score score;
    Line order;
    std::map<char, Section> parts;
    Section* part = nullptr;
};

} // namespace

// The tempo counts quarter notes in every metre. 32 bars of 16 steps at tempo 120 are 128 beats,
// or 64 seconds.
double Score::seconds() const {
    constexpr double stepsPerBeat = 4;
    double steps = 0;
    for (const Section& section : form)
        steps += static_cast<double>(section.chords.size()) * stepsPerBar;
    return steps / stepsPerBeat * 60 / tempo;
}

Score readScore(const fs::path& file) {
    ScoreReader reader;
    int number = 0;
    for (const std::string& text : readLines(file))
        reader.read({{file, ++number}, text});
    return reader.finish({file});
}

} // namespace palmora::bake
