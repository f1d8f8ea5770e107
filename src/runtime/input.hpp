#pragma once

#include "runtime/maths.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace palmora {

// clang-format off
/// Mouse buttons and the wheel are keys too, and reach every instance wherever the pointer is.
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Space, Enter, Escape, Tab, Backspace, Delete, Shift, Ctrl, Alt, Left, Right, Up, Down,
    MouseLeft, MouseRight, MouseMiddle, WheelUp, WheelDown,
};
// clang-format on
inline constexpr int keyCount = static_cast<int>(Key::WheelDown) + 1;

std::optional<Key> findKey(std::string_view name);

/// The state of the devices in this frame. A key that went down and up between two frames is held for one.
bool isHeld(Key key);
bool wasPressed(Key key);
bool wasReleased(Key key);

/// Every instance runs its handler for the key now, even during drawing. The devices' state is not changed.
void sendKeyPress(Key key);
void sendKeyHeld(Key key);
/// From a keyPressed handler: the press goes to no further instance, and wasPressed forgets it.
void consumePress();

/// The pointer in window pixels, across the picture in view units, and in the room as the view shows it.
Point pointerInWindow();
Point pointerInView();
Point pointerInRoom();
/// Whether a real mouse moved since the last frame. A touch also places the pointer, and is a left press, but does
/// not count here.
bool mouseMoved();

/// What the player has typed, in UTF-8, as of this frame: each typed character is appended and Backspace takes the
/// last one back. Whoever takes typing sets it to where the typing is to go on from.
std::string& typedText();

/// Touches are measured in a space of this size that covers the whole window.
inline constexpr Point touchSpace{341.5, 192};
inline constexpr int touchPoints = 4;

struct Touch {
    Point position;
    bool down = false;
    bool pressed = false;
    bool released = false;
};
const Touch& touch(int finger);
bool anyTouchPressed();

/// For the platform and the playtest tool: what is fed here is seen by the next frame.
namespace feed {
void key(Key key, bool down);
void mouse(Point inWindow);
void touch(int finger, Point inTouchSpace);
void lift(int finger);
/// The answer to a file request: a path, or empty for none. It may come from another thread.
void pickedFile(std::string path);
/// The answer to a file request when the desktop has no chooser to show: nothing was chosen, for that reason.
void noFileChooser();
/// Characters typed, seen by the next frame.
void text(std::string_view typed);
} // namespace feed

} // namespace palmora
