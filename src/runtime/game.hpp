#pragma once

#include "runtime/draw_list.hpp"
#include "runtime/ids.hpp"
#include "runtime/json.hpp"

#include <span>

// What a host (the window, the playtest tool, a test) needs to run a game.

namespace palmora {

class Instance;

/// All that the runtime is told about the game.
struct GameDescription {
    std::span<const std::string_view> kindNames;
    std::span<const std::string_view> roomNames; ///< In room order; the game starts in the first.
    Room fallbackRoom = {};                      ///< Entered in place of a room that has no layout.
    Font messageFont = {};
    /// Puts the game's own process-wide state back to how a fresh process has it.
    void (*resetState)() = nullptr;
    /// Runs right after a placed instance's creation handler, if it has a set-up record.
    void (*applySetup)(Instance& instance, const Json& record) = nullptr;
    /// Runs once a room's instances are placed, before the room-start handlers.
    void (*roomCreated)(Room room) = nullptr;
    /// Runs as the room is about to change, and answers the room to enter in place of the one asked for.
    Room (*roomAsked)(Room from, Room to) = nullptr;
    /// Runs between two rooms, when the fallback room is about to stand in for the second.
    void (*fallingBack)() = nullptr;
    /// Runs once as the game is left, by its own end or by the window closing, while its state is still whole.
    void (*leaving)() = nullptr;
};

struct Host {
    std::string dataFolder;
    std::string saveFolder;
    std::uint64_t seed = 1;
    void (*log)(std::string_view text) = nullptr;
};

struct AudioCommand {
    enum class Type { Play, Stop, Pause, Resume, Gain, StopAll };

    Type type = Type::Play;
    std::uint32_t asset = 0;
    double gain = 1; ///< Of the play for Play, of the asset for Gain.
    bool loop = false;
    int priority = 0;
};

struct AudioInfo {
    std::string name;
    std::string file;
    double seconds = 0;
    bool isSong = false;
};
/// Null for an asset that was not baked.
const AudioInfo* audioInfo(std::uint32_t asset);

/// A file the player is to be asked for: one to open, or a name to save under.
struct FileRequest {
    std::string pattern; ///< Of the names offered: "*.zip".
    std::string label;   ///< What such files are, for the chooser's filter.
    std::string proposed = {};
    bool saving = false;
};

/// What one frame asks of the host.
struct FrameOutput {
    DrawList picture;
    std::vector<AudioCommand> sound;
    std::vector<std::string> webPages;
    /// Files the player is to be asked for. Each answer goes back through feed::pickedFile.
    std::vector<FileRequest> fileRequests;
    double stallMilliseconds = 0;
    /// How much of `sound` was asked for before the first stall. What follows belongs after the stall: a song started
    /// once the game has stood still must not be heard while it stands.
    std::size_t soundBeforeStall = 0;
    bool pointerHidden = false;

    std::span<const AudioCommand> soundAheadOfStall() const {
        return std::span(sound).first(stallMilliseconds > 0 ? soundBeforeStall : sound.size());
    }
    std::span<const AudioCommand> soundAfterStall() const {
        return std::span(sound).subspan(soundAheadOfStall().size());
    }
};

/// Starts the game afresh, as a new process would, and builds its first room. Throws if the data cannot be read.
void startGame(const GameDescription& game, Host host);
/// One step and one draw pass. The output also holds whatever was done since the frame before, and is valid until the
/// next call.
const FrameOutput& runFrame();
bool hasGameEnded();
/// Frees every instance and surface, without running any handler.
void stopGame();
/// The messages on show, oldest first.
std::vector<std::string> shownMessages();

void setWindowSize(int width, int height);
/// Where the room's picture lies in the window.
Box pictureInWindow();

} // namespace palmora
