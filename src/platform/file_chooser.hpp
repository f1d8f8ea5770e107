#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "runtime/game.hpp"

namespace palmora::platform {

/// Answers the game's requests for a file with the desktop's own chooser: the desktop portal, or zenity where there
/// is none. It works on a thread of its own, so the game runs on behind the chooser; the answer goes to the game
/// through feed::pickedFile, empty when the player chose nothing or no chooser could be shown.
class FileChooser {
public:
    FileChooser() = default;
    FileChooser(const FileChooser&) = delete;
    ~FileChooser();

    /// Ignored while a chooser is open already.
    void ask(const FileRequest& request);

private:
    /// Shared with the thread, which may outlive the chooser when the game closes with the chooser still open.
    std::shared_ptr<std::atomic<bool>> busy_ = std::make_shared<std::atomic<bool>>(false);
};

/// The file that a "file://" address names, or empty for an address of another kind.
std::string pathOfFileUri(std::string_view uri);

} // namespace palmora::platform
