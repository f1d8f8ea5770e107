#pragma once

#include "runtime/asset.hpp"

namespace palmora {

/// A sound or a song. Every operation on "none" does nothing. One song sounds at a time: starting another stops it.
struct Audio {
    std::uint32_t id = 0;

    constexpr Audio(Sound sound) : id(sound.id) {}
    constexpr Audio(Song song) : id(song.id) {}
};

struct Playback {
    bool loop = false;
    double gain = 1;   ///< Of this play; it multiplies the asset's gain.
    int priority = 10; ///< The higher wins when voices run short.
};

void playAudio(Audio audio, const Playback& how = {});
/// These act on every play of the asset.
void stopAudio(Audio audio);
void pauseAudio(Audio audio);
void resumeAudio(Audio audio);
void stopAllAudio();
/// Also true while paused. It is reckoned from the step count, so it is the same without a sound device.
bool isPlaying(Audio audio);

/// The gain belongs to the asset, and holds for later plays too.
void setGain(Audio audio, double gain, double fadeMilliseconds = 0);
double gainOf(Audio audio);

} // namespace palmora
