/*
 * Writes a score out as one ABC text for abc2midi: a header, then the tracks of each voice, then
 * one track for each drum. Music goes from the score's sections through spellVoice or spellDrum,
 * which fill every section to its full length so that the tracks stay in step, and ends in
 * addTrack, which puts the MIDI settings in front of it. The text and the two counters grow with
 * each track, so an Arranger serves for one arrangement.
 */
#include "bake/audio/arrangement.hpp"

#include "bake/audio/levels.hpp"
#include "bake/audio/notes.hpp"

#include <fmt/format.h>

#include <cmath>

namespace palmora::bake {
namespace {

constexpr int drumChannel = 10;
constexpr int centre = 64;
constexpr int ringOutSteps = 32;
constexpr double echoDecibels = -9;
constexpr double doubleDecibels = -4;

/// A voice's place in the mix.
struct Role {
    Reading reading;
    int transpose;
    double decibels;
    int pan;
    int reverb;
    int echoSteps;
};

// OnChord puts the chord roots at MIDI notes 55 to 66, so the bass's -24 brings them down to 31 to
// 42.
const std::map<std::string, Role> roles = {
    {"bass", {Reading::OnChord, -24, 0, 0, 0, 0}},   {"pad", {Reading::Close, 0, -10, 14, 90, 0}},
    {"keys", {Reading::Close, 0, -8, -26, 60, 0}},   {"riff", {Reading::OnChord, -12, -5, -30, 30, 0}},
    {"arp", {Reading::OnChord, 0, -8, 36, 60, 3}},   {"lead", {Reading::AsWritten, 0, 1, -10, 75, 3}},
    {"solo", {Reading::AsWritten, 0, 1, 10, 90, 6}},
};

/// One MIDI track's settings.
struct Track {
    int channel;
    int program;
    int transpose;
    double decibels;
    int pan;
    int reverb;
};

class Arranger {
public:
    Arranger(const Score& written, const toml::table& instruments) : score(written), band(instruments) {}

    Arrangement arrange() {
        // The music added below has no bar lines to end the reach of an accidental, so the
        // directive confines each one to its own note.
        abc = fmt::format("X:1\nM:none\nL:1/16\nQ:1/4={}\n%%propagate-accidentals not\nK:{}\n", score.tempo, score.key);
        for (const auto& [voice, instrument] : score.band)
            if (voice != "kit" && voice != "chain")
                addVoice(voice, tableOf(entry("instruments", instrument, score.place)));
        addDrums();
        return {abc, valueOf<std::string>(chosen("chains", "chain"))};
    }

private:
    const toml::node& entry(std::string_view list, const std::string& name, const Place& usedAt) const {
        if (const toml::node* node = tableOf(required(band, list)).get(name))
            return *node;
        throw ContentError(usedAt, fmt::format("'{}' is not among the {} of band.toml", name, list));
    }

    const toml::node& chosen(std::string_view list, const std::string& choice) const {
        if (!score.band.contains(choice))
            throw ContentError(score.place, fmt::format("the band needs a {}", choice));
        return entry(list, score.band.at(choice), score.place);
    }

    // Level 0 gives volume 80 and -12 gives 40; from about 8 dB upwards the cap of 127 holds.
    void addTrack(const Track& track, const std::string& music) {
        // MIDI volume is the square root of the gain. Level 0 lies low enough for weak instruments to be raised.
        const long volume = std::min(127L, std::lround(80 * std::sqrt(fromDecibels(track.decibels))));
        // The controller event after the closing rest gives the track something to send at the
        // rest's far end.
        abc += fmt::format("V:{}\n%%MIDI channel {}\n%%MIDI program {}\n%%MIDI transpose {}\n%%MIDI control 7 {}\n"
                           "%%MIDI control 10 {}\n%%MIDI control 91 {}\n%%MIDI control 93 {}\n%%MIDI nobeataccents\n"
                           "%%MIDI chordattack 0\n!f!{}z{}\n%%MIDI control 1 0\n",
                           ++tracks, track.channel, track.program, track.transpose, volume, centre + track.pan,
                           track.reverb, track.channel == drumChannel ? 0 : track.reverb / 2, music, ringOutSteps);
    }

    // The ninth call gives 9 and the tenth gives 11, because General MIDI keeps channel 10 for
    // drums.
    int nextChannel() { return ++channels < drumChannel ? channels : channels + 1; }

    void addVoice(const std::string& voice, const toml::table& instrument) {
        if (!roles.contains(voice))
            throw ContentError(score.place, fmt::format("'{}' is not a voice", voice));
        expectKeys(instrument, {"program", "gain", "double"});
        const Role& role = roles.at(voice);
        std::string music;
        for (const Section& section : score.form) {
            // A section without this voice gets a one-step rest, which spellVoice repeats to fill
            // the bars. Skipping the section would bring in all later music too early.
            const Line line = section.voices.contains(voice) ? section.voices.at(voice) : Line{score.place, "z"};
            music += spellVoice(line, role.reading, section.chords, score.stepsPerBar);
        }
        const auto play = [&](const toml::table& on, double decibels, int pan, const std::string& notes) {
            addTrack({nextChannel(), valueOf<int>(required(on, "program")), role.transpose,
                      role.decibels + valueOr(on, "gain", 0.0) + decibels, pan, role.reverb},
                     notes);
        };
        play(instrument, 0, role.pan, music);
        // The double has its own program and gain and sits on the opposite side. A "double" key of
        // its own is not followed.
        if (const toml::node* other = instrument.get("double"))
            play(tableOf(entry("instruments", valueOf<std::string>(*other), placeOf(*other))), doubleDecibels,
                 -role.pan, music);
        // The lead, panned to -10, has its echo at +50, three sixteenths late and 9 dB quieter.
        if (role.echoSteps > 0)
            play(instrument, echoDecibels, role.pan < 0 ? 50 : -50, fmt::format("z{} {}", role.echoSteps, music));
    }

    std::string spellDrum(const std::string& drum, const std::string& note) const {
        const std::map<char, std::string> strokes = {{'x', "!ff!" + note}, {'o', "!mp!" + note}, {'.', "z"}};
        const auto barSteps = static_cast<std::size_t>(score.stepsPerBar);
        std::string music;
        for (const Section& section : score.form) {
            const std::size_t steps = section.chords.size() * barSteps;
            for (std::size_t step = 0; step < steps; ++step) {
                // In a section of four 16-step bars the fill takes over at step 48. Drums that the
                // fill does not name keep their usual pattern through that bar.
                const bool filling = step + barSteps >= steps && section.fill.contains(drum);
                const auto& patterns = filling ? section.fill : section.drums;
                const Line pattern = patterns.contains(drum) ? patterns.at(drum) : Line{score.place, "."};
                // A fill counts from the start of its bar, other patterns from the start of the
                // section, so 32 characters can span two bars of 16.
                const std::size_t at = filling ? step % barSteps : step;
                // A lone ! is one strong stroke on the first step, with rests after it. The modulo
                // needs a pattern with at least one character, which pairsOf ensures by rejecting
                // empty values.
                const char stroke = pattern.text != "!" ? pattern.text[at % pattern.text.size()] : at == 0 ? 'x' : '.';
                if (!strokes.contains(stroke) || (filling ? barSteps : steps) % pattern.text.size() != 0)
                    throw ContentError(pattern.place, fmt::format("the {} pattern must be made of x, o and . and "
                                                                  "repeat evenly",
                                                                  drum));
                music += strokes.at(stroke) + ((step + 1) % barSteps == 0 ? "\n" : "");
            }
        }
        return music;
    }

    void addDrums() {
        const toml::table& kit = tableOf(chosen("kits", "kit"));
        const Track track{drumChannel, valueOf<int>(required(kit, "program")), 0, valueOr(kit, "gain", 0.0), 0, 45};
        // Insertion keeps the first line that names a drum, and an unknown drum is reported there.
        std::map<std::string, Line> used;
        for (const Section& section : score.form) {
            used.insert(section.drums.begin(), section.drums.end());
            used.insert(section.fill.begin(), section.fill.end());
        }
        for (const auto& [drum, line] : used)
            addTrack(track, spellDrum(drum, spellPitch(valueOf<int>(entry("drums", drum, line.place)))));
    }

    const Score& score;
    const toml::table& band;
    std::string abc;
    int tracks = 0;
    int channels = 0;
};

} // namespace

Arrangement arrange(const Score& score, const toml::table& band) {
    return Arranger(score, band).arrange();
}

} // namespace palmora::bake
