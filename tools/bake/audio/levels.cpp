/*
 * Measures and reshapes the level and length of float samples; stereo holds left and right in
 * turn.
 */
#include "bake/audio/levels.hpp"

#include <array>
#include <cmath>
#include <numbers>

namespace palmora::bake {

std::size_t framesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

double fromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

double peakOf(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

// Subtracts a slow running average of each channel, which follows the bass, and takes the root
// mean square of the rest. An empty span gives NaN.
double loudnessOf(std::span<const float> stereo) {
    constexpr double deepBassHertz = 100;
    constexpr double easing = 2 * std::numbers::pi * deepBassHertz / sampleRate;
    std::array<double, 2> bass{};
    double energy = 0;
    for (std::size_t at = 0; at < stereo.size(); ++at) {
        const double heard = stereo[at] - bass[at % 2];
        bass[at % 2] += heard * easing;
        energy += heard * heard;
    }
    return std::sqrt(energy / static_cast<double>(stereo.size()));
}

void amplify(Samples& samples, double gain) {
    for (float& sample : samples)
        sample = static_cast<float>(sample * gain);
}

// With a ceiling of 0.75 the knee is 0.45 and the room 0.3, so a sample of 0.75 becomes about
// 0.68.
void limit(Samples& samples, double ceiling) {
    const double knee = ceiling * 0.6;
    const double room = ceiling - knee;
    for (float& sample : samples)
        if (const double excess = std::abs(sample) - knee; excess > 0)
            sample = static_cast<float>(std::copysign(knee + room * std::tanh(excess / room), sample));
}

// For stereo, `length` must be even, or the left tail would land on the right. A tail longer than
// `length` wraps round again.
void foldIntoLoop(Samples& samples, std::size_t length) {
    for (std::size_t at = length; at < samples.size(); ++at)
        samples[at % length] += samples[at];
    samples.resize(length);
}

} // namespace palmora::bake
