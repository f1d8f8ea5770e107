#pragma once

#include "runtime/game.hpp"
#include "runtime/runtime.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace palmora::playtest {

class Camera;

struct Options {
    std::uint64_t seed = 1;
    std::string saveFolder = {}; ///< Empty: a fresh one, removed afterwards.
    bool camera = false;         ///< Keep surfaces rendered, so that shot() and pixel() can be used.
    bool log = false;            ///< Copy the debug log to standard error.
    std::string dataFolder = {}; ///< Empty: what the build has baked.
};

/// Runs a game without a window and without waiting. One exists at a time.
class Driver {
public:
    Driver(const GameDescription& game, Options options = {});
    ~Driver();

    void step(int frames = 1);
    /// Runs until the condition holds, at most that many frames, and answers whether it does.
    bool stepUntil(const std::function<bool()>& condition, int maxFrames);
    bool until(Room room, int maxFrames);
    /// Runs the one frame at whose end the room is entered.
    void enter(Room room);

    /// Down for the next frame only.
    void press(Key key);
    void hold(Key key);
    void release(Key key);
    /// Presses the key and runs that frame.
    void tap(Key key);
    /// Moves the mouse onto a point of the room, as the view shows it now.
    void pointAt(Point inRoom);

    const FrameOutput& lastFrame() const { return *frame_; }
    bool drew(Sprite sprite) const;
    bool drewText(std::string_view part) const;
    /// How often it was started, and whether the text was logged, since the driver was made.
    int timesPlayed(Audio audio) const;
    bool logged(std::string_view part) const;

    /// The window as the last frame left it, through the real renderer.
    void shot(const std::string& pngFile);
    Colour pixel(Point inWindow);

    /// Hands the game as it stands to a real window, its keyboard, mouse and sound, until the window is closed: for
    /// playing a room by hand that a script has set up. `slowdown` stretches each frame's time, 1 being full speed.
    void playInWindow(int slowdown = 1);

    const std::string& saveFolder() const { return saveFolder_; }
    /// The answer to the next file the game asks for: a path, or empty to choose nothing. Without one, the question
    /// stays unanswered, as a player who walks away leaves it.
    void answerNextFilePick(std::string path) { nextPick_ = std::move(path); }
    std::uint64_t seed() const { return seed_; }
    /// Run at the end of every frame: the stage waits there for work that the game does beside its frames, such as
    /// an import, so that a run goes the same every time. Empty to let that work go at its own pace.
    void settleEachFrame(std::function<void()> settle) { settle_ = std::move(settle); }

private:
    Camera& camera();

    std::uint64_t seed_;
    std::function<void()> settle_;
    std::string saveFolder_;
    bool ownsSaveFolder_;
    std::unique_ptr<Camera> camera_;
    const FrameOutput* frame_;
    std::vector<std::uint32_t> played_;
    std::optional<std::string> nextPick_;
};

} // namespace palmora::playtest
