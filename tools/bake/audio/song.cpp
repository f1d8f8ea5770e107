/*
 * Renders an arrangement to a stereo loop. abc2midi and FluidSynth turn the ABC into samples,
 * which are brought to a fixed level, sent through the effects chain and folded to the length of
 * the score. Only then is the final loudness set, because the chain and the folded tail change it,
 * and limiting follows, because the gain can lift peaks past the ceiling.
 */
#include "bake/audio/song.hpp"

#include "bake/audio/levels.hpp"
#include "bake/files.hpp"
#include "bake/words.hpp"

#include <fmt/format.h>

namespace palmora::bake {
namespace {

constexpr const char* soundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr double chainDecibels = -28; ///< Every mix enters its chain this loud, so a chain treats all songs alike.
constexpr double songDecibels = -18.5;
constexpr double ceiling = 0.75; ///< Vorbis overshoots a little.

Samples perform(const std::string& abc, const Studio& studio) {
    writeFile(studio.file("song.abc"), abc);
    const std::string said = studio.run({"abc2midi", studio.file("song.abc"), "-o", studio.file("song.mid")});
    // The first line with "Error" in what abc2midi printed becomes the message.
    if (const std::size_t error = said.find("Error"); error != said.npos)
        studio.fail("abc2midi: " + said.substr(error, said.find('\n', error) - error));

    // An empty command file keeps the user's own FluidSynth settings out.
    auto command = words(fmt::format(
        "fluidsynth -niq -f /dev/null -r {} -g 0.3 -T raw -O float -o synth.dynamic-sample-loading=1 "
        "-o synth.lock-memory=0 -o synth.polyphony=96 -o synth.reverb.room-size=0.75 -o synth.reverb.damp=0.35 "
        "-o synth.reverb.width=1 -o synth.reverb.level=0.7 -F",
        sampleRate));
    // The sample file must come first here, because the command ends in -F, which takes the next
    // word as its output.
    command.insert(command.end(), {studio.file("song.f32"), soundFont, studio.file("song.mid")});
    studio.run(command);
    return studio.readSamples("song.f32");
}

void setLoudness(Samples& samples, double decibels, const Studio& studio) {
    const double present = loudnessOf(samples);
    // Written as a negation so that the NaN which loudnessOf gives for an empty mix fails as well.
    if (!(present > silence))
        studio.fail("the song is silent");
    amplify(samples, fromDecibels(decibels) / present);
}

// Looks at whole seconds counted from the start, so a gap is reported when it fills one of them. A
// shorter remainder at the end is not examined.
void checkForGaps(std::span<const float> stereo, const Studio& studio) {
    const std::size_t second = 2 * framesIn(1);
    for (std::size_t at = 0; at + second <= stereo.size(); at += second)
        if (peakOf(stereo.subspan(at, second)) < silence)
            studio.fail(fmt::format("the song falls silent after {} s", at / second));
}

} // namespace

Samples renderSong(const Arrangement& arrangement, double seconds, const Studio& studio) {
    Samples mix = perform(arrangement.abc, studio);
    setLoudness(mix, chainDecibels, studio);
    mix = studio.process(mix, 2, arrangement.chain);
    foldIntoLoop(mix, 2 * framesIn(seconds));
    setLoudness(mix, songDecibels, studio);
    limit(mix, ceiling);
    checkForGaps(mix, studio);
    return mix;
}

} // namespace palmora::bake
