#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace palmora {

/// What an import brought into the save area.
struct ImportResult {
    std::vector<std::string> folders; ///< One new folder for each level the archive held.
    std::string failure;              ///< Empty when it went well; "NO LEVEL FOUND" for an archive without one.
};

/// Brings the levels of a zip archive into the save area, on a thread of its own, so that the game goes on drawing and
/// answering. The archive comes from a stranger: it is read whole and checked before anything is written, only a
/// level's own files are taken, and each level goes into a fresh folder of its own, never over another, which takes
/// its name only once it is written whole. A failure leaves the save area as it was, and so does an import dropped
/// unfinished, as when the game closes. Imports into one save area, from this game or from another, write one at a
/// time: one that finds another writing waits for it to end before it writes.
class LevelImport {
public:
    explicit LevelImport(std::string archivePath);
    LevelImport(const LevelImport&) = delete;
    /// Stops the import where it is and waits for it: a level half written is removed.
    ~LevelImport();

    bool finished() const { return state_->finished; }
    /// From 0 to 1: the share of the archive's levels written.
    double progress() const;
    /// Waits for the end.
    void wait();
    /// Once finished: what came of it. Its account goes to the log here, on the game's side.
    ImportResult take();

private:
    friend struct ImportWork;
    struct State {
        std::atomic<bool> finished = false, stop = false;
        std::atomic<int> written = 0, levels = 0;
        ImportResult result;
        std::vector<std::string> log;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
    std::thread worker_;
};

/// The same, waited for.
ImportResult importLevels(const std::string& archivePath);

/// Clears away what an import that was killed left half written, unless an import, of this game or another on the
/// same save area, is writing now.
void removeLeftoverImports();

} // namespace palmora
