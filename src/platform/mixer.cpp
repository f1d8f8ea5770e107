/*
 * Turns audio commands into SDL_mixer calls for a fixed set of channels and one piece of music.
 * Mixer::play carries out a batch in order and then frees sounds that have gone idle; without a
 * device it returns at once. The voice kept for each channel remembers what was last started
 * there, so that later commands can find their sounds by asset and a new sound can weigh which
 * channel to take.
 */
#include "platform/mixer.hpp"

#include "platform/sdl.hpp"
#include "runtime/system.hpp"

#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <set>

namespace palmora::platform {

namespace {

constexpr int sampleRate = 44100;
constexpr int bufferSamples = 512; ///< 12 ms: a shot is heard in the frame that shows it.
constexpr int voiceCount = 32;
// With 0, SDL converts for the hardware behind the scenes and the mixer keeps the format it asked
// for.
constexpr int noFormatChanges = 0;
/// A sound that has not been started for this many steps is given back, so memory follows the current scene.
constexpr int soundLifetime = 20 * stepsPerSecond;

struct OpenDevice {
    SdlSystem audio{SDL_INIT_AUDIO};
    /// Always the format of the baked files. In any other, each sound would be resampled in the frame that first plays
    /// it.
    bool open = audio && Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, bufferSamples, nullptr, noFormatChanges) == 0;

    // This body runs before audio is destroyed, so the device closes while SDL's audio is still
    // up.
    ~OpenDevice() {
        if (open)
            Mix_CloseAudio();
    }
};

} // namespace

class Mixer::Device {
public:
    explicit Device(std::string dataFolder) : dataFolder_(std::move(dataFolder)) {
        if (isOpen())
            Mix_AllocateChannels(voiceCount);
    }

    bool isOpen() const { return device_.open; }

    void carryOut(const AudioCommand& command) {
        using enum AudioCommand::Type;
        switch (command.type) {
        case Play: start(command); break;
        case Stop: forPlaysOf(command.asset, Mix_HaltChannel, Mix_HaltMusic); break;
        case Pause: forPlaysOf(command.asset, Mix_Pause, Mix_PauseMusic); break;
        case Resume: forPlaysOf(command.asset, Mix_Resume, Mix_ResumeMusic); break;
        case Gain:
            // Kept for the asset as well as applied now, so plays started later take it up too.
            gains_[command.asset] = command.gain;
            forPlaysOf(
                command.asset, [this](int channel) { Mix_Volume(channel, volumeOf(voices_[channel])); },
                [this] { Mix_VolumeMusic(volumeOf(songVoice_)); });
            break;
        case StopAll:
            Mix_HaltChannel(-1);
            Mix_HaltMusic();
            break;
        }
    }

    // Freeing a chunk halts the channels that play it, so age alone is not enough. A paused sound
    // counts as sounding and keeps its chunk.
    void dropIdleSounds() {
        std::erase_if(sounds_, [this](const auto& entry) {
            return stepCount() - entry.second.lastStart > soundLifetime && !isSounding(entry.first);
        });
    }

private:
    struct LoadedSound {
        Owner<Mix_Chunk, Mix_FreeChunk> chunk;
        std::int64_t lastStart = 0;
    };

    struct Voice {
        AudioCommand play;
        std::uint64_t started = 0;
    };

    template <class OnChannel, class OnSong>
    void forPlaysOf(std::uint32_t asset, OnChannel onChannel, OnSong onSong) {
        for (int channel = 0; channel < voiceCount; ++channel)
            if (voices_[channel].play.asset == asset)
                onChannel(channel);
        if (songVoice_.play.asset == asset)
            onSong();
    }

    /// Also true while paused.
    bool isSounding(std::uint32_t asset) const {
        for (int channel = 0; channel < voiceCount; ++channel)
            if (voices_[channel].play.asset == asset && Mix_Playing(channel))
                return true;
        return false;
    }

    // The command's gain times the asset's, or times 1 if none was set: 0.5 and 0.5 give 0.25,
    // which is 32 of MIX_MAX_VOLUME's 128. The product is clamped, so large gains stop at full
    // volume.
    int volumeOf(const Voice& voice) const {
        const auto gain = gains_.find(voice.play.asset);
        return roundToInt(clamp(voice.play.gain * (gain == gains_.end() ? 1 : gain->second), 0, 1) * MIX_MAX_VOLUME);
    }

    void start(const AudioCommand& command) {
        const AudioInfo* info = audioInfo(command.asset);
        if (!info)
            return;
        const std::string file = dataFolder_ + "/" + info->file;
        // The file enters reported_ only on failure, so an unplayable file is logged once, however
        // often it is asked for.
        if (!(info->isSong ? startSong(command, file) : startSound(command, file)) && reported_.insert(file).second)
            debugLog("cannot play " + file + ": " + SDL_GetError());
    }

    bool startSong(const AudioCommand& command, const std::string& file) {
        // Replacing the song frees the old one, which stops it, even when the new one fails to
        // load.
        song_.reset(Mix_LoadMUS(file.c_str()));
        songVoice_ = {command};
        Mix_VolumeMusic(volumeOf(songVoice_));
        return song_ && Mix_PlayMusic(song_.get(), command.loop ? -1 : 1) == 0;
    }

    bool startSound(const AudioCommand& command, const std::string& file) {
        auto& [chunk, lastStart] = sounds_[command.asset];
        lastStart = stepCount();
        if (!chunk)
            chunk.reset(Mix_LoadWAV(file.c_str()));
        const int channel = mostExpendableChannel();
        // A sound that would have to cut off a more important one is dropped, and that is no
        // failure: only a missing chunk returns false here. At equal priority the new sound takes
        // the channel.
        if (!chunk || (Mix_Playing(channel) && voices_[channel].play.priority > command.priority))
            return chunk != nullptr;
        // volumeOf reads the voice, so it is recorded first. The volume is set before playing, or
        // the sound would begin at the level of the last one.
        voices_[channel] = {command, ++starts_};
        Mix_Volume(channel, volumeOf(voices_[channel]));
        return Mix_PlayChannel(channel, chunk.get(), command.loop ? -1 : 0) >= 0;
    }

    /// A silent one, or else the oldest of the lowest priority, sparing loops.
    int mostExpendableChannel() const {
        // Compared from left to right, lowest first: a silent channel goes before a busy one, then
        // priority 1 before 2, a one-shot before a loop, and the earlier start before the later.
        const auto worth = [this](int channel) {
            const Voice& voice = voices_[channel];
            return std::tuple(Mix_Playing(channel) != 0, voice.play.priority, voice.play.loop, voice.started);
        };
        int best = 0;
        for (int channel = 1; channel < voiceCount; ++channel)
            if (worth(channel) < worth(best))
                best = channel;
        return best;
    }

    // Declared first and so destroyed last: chunks and music must be freed before the device
    // closes.
    OpenDevice device_;
    std::string dataFolder_;
    std::map<std::uint32_t, LoadedSound> sounds_;
    std::map<std::uint32_t, double> gains_;
    std::set<std::string> reported_;
    Owner<Mix_Music, Mix_FreeMusic> song_;
    std::array<Voice, voiceCount> voices_;
    Voice songVoice_;
    std::uint64_t starts_ = 0;
};

Mixer::Mixer(std::string dataFolder) : device_(std::make_unique<Device>(std::move(dataFolder))) {
    if (!device_->isOpen())
        debugLog(std::string("no sound device, so the game runs silent: ") + SDL_GetError());
}

Mixer::~Mixer() = default;

void Mixer::play(std::span<const AudioCommand> commands) {
    if (!device_->isOpen())
        return;
    for (const AudioCommand& command : commands)
        device_->carryOut(command);
    device_->dropIdleSounds();
}

} // namespace palmora::platform
