/*
 * Turns a TOML sound recipe into finished mono samples. Each layer is a line of text that becomes
 * a SoX synth command; the result is shaped by an envelope, scaled to the layer's level and added
 * to the mix at each of its starts. The mix then passes through the finish effects and is folded
 * into a loop or trimmed. Scaling to the recipe's peak comes last, because the steps before it
 * change the loudness.
 */
#include "bake/audio/sound.hpp"

#include "bake/audio/levels.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <numbers>
#include <sstream>

namespace palmora::bake {
namespace {

constexpr double clickSeconds = 0.004; ///< An edge shorter than this is heard as a click.
constexpr double crossSeconds = 0.25;
constexpr double longestTailSeconds = 3;
constexpr double mixPeak = 0.25; ///< Leaves the finish 12 dB of headroom.

// Climbs from 0 to 1 over `width` and then stays at 1: 0.001 s into a width of 0.004 s gives 0.25.
double edge(double seconds, double width) {
    return std::min(1.0, seconds / width);
}

/// A layer's gain, from the seconds that have passed and those that remain.
using Envelope = double (*)(double, double);
// `addLayer` passes a `left` of at least one sample, so `past + left` is never zero. Halfway
// through a layer, "hit" has fallen to 0.5^4 = 0.0625. The root in "cross" keeps the power even
// where one edge rises while another falls.
const std::map<std::string, Envelope> envelopes = {
    {"hit", [](double past, double left) { return std::pow(left / (past + left), 4); }},
    {"fall", [](double past, double left) { return edge(past, clickSeconds) * left / (past + left); }},
    {"rise", [](double past, double left) { return edge(left, clickSeconds) * std::pow(past / (past + left), 2); }},
    {"swell", [](double past, double left) { return std::pow(std::sin(std::numbers::pi * past / (past + left)), 2); }},
    {"hold", [](double past, double left) { return edge(std::min(past, left), clickSeconds); }},
    {"cross", [](double past, double left) { return std::sqrt(edge(std::min(past, left), crossSeconds)); }},
};

struct Layer {
    double level = 0;
    Envelope envelope = nullptr;
    std::string effects;
    std::vector<double> starts{0};
};

Layer readLayer(const std::string& text, const Studio& studio) {
    Layer layer;
    std::istringstream line(text);
    std::string envelope;
    std::string chain;
    line >> layer.level >> envelope;
    // Without an @ this reads to the end, and the layer keeps its default start of 0. It also
    // fails if the level or envelope could not be read, so one check covers all three.
    std::getline(line, chain, '@');
    if (!line || !envelopes.contains(envelope))
        studio.fail(fmt::format("expected 'LEVEL ENVELOPE SECONDS WAVE | EFFECTS @ STARTS' in '{}'", text));
    layer.envelope = envelopes.at(envelope);
    if (!line.eof())
        layer.starts.assign(std::istream_iterator<double>(line), {});
    // Reading stops early at a word that is not a number, so the end of the line proves that the
    // whole list was read.
    if (!line.eof() || layer.starts.empty() || std::ranges::min(layer.starts) < 0)
        studio.fail(fmt::format("expected seconds after the @ in '{}'", text));
    const std::size_t bar = chain.find('|');
    // "1 hit 0.2 sine 440 | lowpass 900" gives "synth 0.2 sine 440 gain -18 lowpass 900". The 18
    // dB give the effects headroom, since clipping is a fault; `setPeak` makes up for them later.
    layer.effects =
        fmt::format("synth {} gain -18 {}", chain.substr(0, bar), bar == chain.npos ? "" : chain.substr(bar + 1));
    return layer;
}

void setPeak(Samples& samples, double peak, const Studio& studio) {
    const double present = peakOf(samples);
    if (present < silence / 10)
        studio.fail("the sound, or one of its layers, is silent");
    amplify(samples, peak / present);
}

void addLayer(Samples& mix, const Layer& layer, const Studio& studio) {
    Samples samples = studio.process({}, 1, layer.effects);
    for (std::size_t at = 0; at < samples.size(); ++at)
        samples[at] *= static_cast<float>(layer.envelope(static_cast<double>(at) / sampleRate,
                                                         static_cast<double>(samples.size() - at) / sampleRate));
    setPeak(samples, layer.level, studio);
    for (const double start : layer.starts) {
        const std::size_t first = framesIn(start);
        mix.resize(std::max(mix.size(), first + samples.size()));
        for (std::size_t at = 0; at < samples.size(); ++at)
            mix[first + at] += samples[at];
    }
}

void appendLayers(SoundRecipe& recipe, const toml::node& layers) {
    for (const toml::node& layer : arrayOf(layers))
        recipe.layers.push_back(valueOf<std::string>(layer));
}

} // namespace

SoundRecipe readSoundRecipe(const toml::table& sound, const toml::table& file) {
    expectKeys(sound, {"peak", "like", "layers", "finish", "loop"});
    SoundRecipe recipe{.place = placeOf(sound),
                       .layers = {},
                       .finish = valueOr<std::string>(sound, "finish", ""),
                       .peak = valueOf<double>(required(sound, "peak")),
                       .loop = valueOr(sound, "loop", 0.0)};
    if (recipe.peak >= 0)
        throw ContentError(recipe.place, "clipping: the peak must lie below 0 dB");
    // Only the layers of the `like` sound are taken, ahead of this sound's own. Its peak, finish,
    // loop and any `like` of its own are ignored.
    if (const toml::node* like = sound.get("like"))
        appendLayers(recipe, required(tableOf(required(file, valueOf<std::string>(*like))), "layers"));
    if (const toml::node* layers = sound.get("layers"))
        appendLayers(recipe, *layers);
    return recipe;
}

Samples renderSound(const SoundRecipe& recipe, const Studio& studio) {
    Samples mix;
    for (const std::string& layer : recipe.layers)
        addLayer(mix, readLayer(layer, studio), studio);
    setPeak(mix, mixPeak, studio);
    // The silence is added before the finish, so that an echo has room to ring out.
    mix = studio.process(mix, 1, fmt::format("pad 0 {} {} gain -6 highpass 25", longestTailSeconds, recipe.finish));
    // A sound played once loses the quiet end of that padding. The floor is relative to the peak
    // and is measured once, before trimming.
    if (recipe.loop > 0)
        foldIntoLoop(mix, framesIn(recipe.loop));
    else
        for (const double floor = peakOf(mix) * silence; std::abs(mix.back()) < floor;)
            mix.pop_back();
    setPeak(mix, fromDecibels(recipe.peak), studio);
    return mix;
}

} // namespace palmora::bake
