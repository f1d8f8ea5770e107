#pragma once

#include "runtime/game.hpp"

#include <memory>

namespace palmora::platform {

/// Carries out the game's audio commands. Without a sound device it stays silent.
class Mixer {
public:
    explicit Mixer(std::string dataFolder);
    ~Mixer();

    void play(std::span<const AudioCommand> commands);

private:
    class Device;
    std::unique_ptr<Device> device_;
};

} // namespace palmora::platform
