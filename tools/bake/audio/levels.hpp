#pragma once

#include "bake/audio/studio.hpp"

#include <span>

namespace palmora::bake {

/// Anything below this, 60 dB under full scale, is not heard.
constexpr double silence = 0.001;

std::size_t framesIn(double seconds);
double fromDecibels(double decibels);
double peakOf(std::span<const float> samples);

/// The mean level of stereo samples with the deep bass discounted, as the ear discounts it.
double loudnessOf(std::span<const float> stereo);

void amplify(Samples& samples, double gain);

/// Rounds off the peaks so that none passes `ceiling`. Quieter samples stay as they are.
void limit(Samples& samples, double ceiling);

/// Cuts to `length` samples and adds what rang on beyond it to the start, so that the end runs into the beginning.
void foldIntoLoop(Samples& samples, std::size_t length);

} // namespace palmora::bake
