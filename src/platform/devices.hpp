#pragma once

#include "runtime/input.hpp"

#include <array>
#include <chrono>
#include <cstdint>
#include <set>

union SDL_Event;

namespace palmora::platform {

/// Feeds the keyboard, the mouse and the touch screen to the runtime.
class Devices {
public:
    Devices();

    /// Feeds all that has happened since the last call. Answers false once the window has been closed.
    bool poll();
    /// Waits for the time, but answers false at once when the window is closed meanwhile, so that not even a frame
    /// that stalls the game keeps it open. Every other event waits for the next poll.
    bool waitUntil(std::chrono::steady_clock::time_point due);

private:
    void feedKeyboard(const SDL_Event& event);
    void feedMouse(const SDL_Event& event);
    void feedFinger(const SDL_Event& event);
    void releaseKeys();

    /// Scan codes. Shift, Ctrl, Alt and Enter have two each, and are held while either is.
    std::set<int> placesHeld_;
    /// The system's id of the finger that each touch point stands for.
    std::array<std::optional<std::int64_t>, touchPoints> fingers_;
};

} // namespace palmora::platform
