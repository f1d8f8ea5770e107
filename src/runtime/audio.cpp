/*
 * Models playback by counting steps, without asking any device: plays holds what is running, gains
 * the volume state of an asset id, and changes to either go out as commands on the output's sound
 * list. The public calls edit these tables at once. advanceAudio counts one step per call, drops
 * finished plays and moves fades. A play that runs out just leaves the table, with no Stop
 * command.
 */
#include "runtime/audio.hpp"

#include "runtime/internal.hpp"
#include "runtime/system.hpp"

#include <algorithm>
#include <map>

namespace palmora {

namespace {

using Command = AudioCommand::Type;

struct Play {
    std::uint32_t asset;
    double secondsLeft;
    bool loop;
    bool isSong;
    bool paused = false;
};

struct Gain {
    double now = 1;
    double target = 1;
    // Worked out once when a fade begins, then reused at each step.
    double perStep = 0;
};

// One entry per play, so the same asset may appear several times.
std::vector<Play> plays;
// Filled by setGain and kept when plays end; an absent asset counts as 1.
std::map<std::uint32_t, Gain> gains;

void send(const AudioCommand& command) {
    internal::output().sound.push_back(command);
}

void setPaused(Audio audio, bool paused) {
    if (!isPlaying(audio))
        return;
    for (Play& play : plays)
        if (play.asset == audio.id)
            play.paused = paused;
    send({paused ? Command::Pause : Command::Resume, audio.id});
}

} // namespace

void playAudio(Audio audio, const Playback& how) {
    if (audio.id == 0)
        return;
    const AudioInfo* info = audioInfo(audio.id);
    const bool isSong = info && info->isSong;
    // Restarting the same song replaces its entry too, so the table holds at most one song.
    if (isSong)
        std::erase_if(plays, [](const Play& play) { return play.isSong; });
    // An id without info gets zero seconds, so unless it loops or is paused it ends at the next
    // advance.
    plays.push_back({audio.id, info ? info->seconds : 0, how.loop, isSong});
    send({Command::Play, audio.id, how.gain, how.loop, how.priority});
}

void stopAudio(Audio audio) {
    if (std::erase_if(plays, [&](const Play& play) { return play.asset == audio.id; }) > 0)
        send({Command::Stop, audio.id});
}

void pauseAudio(Audio audio) {
    setPaused(audio, true);
}

void resumeAudio(Audio audio) {
    setPaused(audio, false);
}

void stopAllAudio() {
    plays.clear();
    send({Command::StopAll});
}

bool isPlaying(Audio audio) {
    return std::ranges::find(plays, audio.id, &Play::asset) != plays.end();
}

void setGain(Audio audio, double gain, double fadeMilliseconds) {
    if (audio.id == 0)
        return;
    Gain& state = gains[audio.id];
    state.target = max(gain, 0);
    if (fadeMilliseconds > 0) {
        // Measured from the present gain, so a new fade can take over a running one. At 60 steps
        // per second, going from 1 to 0 in 500 ms gives 30 steps of 1/30.
        state.perStep = abs(state.target - state.now) / (fadeMilliseconds / 1000 * stepsPerSecond);
    } else if (state.now != state.target) {
        state.now = state.target;
        send({Command::Gain, audio.id, state.now});
    }
}

double gainOf(Audio audio) {
    const auto found = gains.find(audio.id);
    return found == gains.end() ? 1 : found->second.now;
}

void internal::resetAudio() {
    plays.clear();
    gains.clear();
}

void internal::advanceAudio() {
    for (Play& play : plays)
        if (!play.paused)
            play.secondsLeft -= 1.0 / stepsPerSecond;
    // A looping play counts down below zero but stays until it is stopped or replaced.
    std::erase_if(plays, [](const Play& play) { return !play.loop && play.secondsLeft <= 0; });

    for (auto& [asset, gain] : gains) {
        if (gain.now == gain.target)
            continue;
        // The tiny extra absorbs rounding in perStep, which could otherwise cost a fade one more
        // step.
        gain.now = approach(gain.now, gain.target, gain.perStep + 1e-12);
        send({Command::Gain, asset, gain.now});
    }
}

} // namespace palmora
