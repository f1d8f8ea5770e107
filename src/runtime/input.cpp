/*
 * Gathers key, mouse, touch and typing events as they are fed, and turns them into a state that
 * stays steady for a frame. The feed functions write the `fed` fields, latchInput() moves those
 * into the fields that the queries read, and runKeyHandlers() then passes the keys on to the
 * instances. All of it shares the one `devices` object. The pointer is the exception: it is
 * written directly, so a query sees a new position at once.
 */
#include "runtime/input.hpp"

#include "runtime/internal.hpp"
#include "runtime/population.hpp"
#include "runtime/room.hpp"
#include "runtime/system.hpp"

#include <algorithm>
#include <utility>

namespace palmora {

namespace {

// clang-format off
constexpr std::array<std::string_view, keyCount> keyNames = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Space", "Enter", "Escape", "Tab", "Backspace", "Delete", "Shift", "Ctrl", "Alt", "Left", "Right", "Up", "Down",
    "MouseLeft", "MouseRight", "MouseMiddle", "WheelUp", "WheelDown",
};
// clang-format on

/// A key or a finger: what its device has said since the last frame, and what this frame sees.
struct Button {
    bool fedDown = false;
    bool fedPress = false;
    bool held = false;
    bool pressed = false;
    bool released = false;

    // A repeated "down" from a key that is already down is no new press. `fedPress` outlives the
    // key going up again, so a tap shorter than a frame is not lost.
    void feed(bool down) {
        fedPress |= down && !fedDown;
        fedDown = down;
    }
    // `released` compares with the last frame's `held`, so it must be worked out before `held` is
    // replaced. After a down and an up between two frames, the first latch gives pressed and held,
    // and the next one gives released alone.
    void latch() {
        pressed = std::exchange(fedPress, false);
        released = held && !fedDown && !pressed;
        held = fedDown || pressed;
    }
};

// Fields named `fed` collect input for the next latch; `typed` is lasting text that latching edits
// rather than replaces.
struct Devices {
    std::array<Button, keyCount> keys;
    std::array<Button, touchPoints> fingers;
    std::array<Touch, touchPoints> touches;
    Point pointer;
    bool fedMouseMove = false;
    bool mouseMoved = false;
    bool pressConsumed = false;
    std::string fedText;
    int fedErasures = 0;
    std::string typed;
} devices;

/// Takes the last whole character of a UTF-8 text away.
void eraseLastCharacter(std::string& text) {
    // Continuation bytes have the form 10xxxxxx. For the two bytes C3 A9, the loop drops A9 and
    // the line after it drops the lead byte C3.
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xc0) == 0x80)
        text.pop_back();
    if (!text.empty())
        text.pop_back();
}

Button& button(Key key) {
    return devices.keys[static_cast<int>(key)];
}

void sendKeyRelease(Key key) {
    for (Instance& instance : population.handling(Handler::Keys))
        instance.keyReleased(key);
}

} // namespace

// The position in `keyNames` becomes the enum's value, so both lists must keep the same order.
// Names must match exactly, including case.
std::optional<Key> findKey(std::string_view name) {
    const auto found = std::ranges::find(keyNames, name);
    return found == keyNames.end() ? std::nullopt : std::optional(static_cast<Key>(found - keyNames.begin()));
}

bool isHeld(Key key) {
    return button(key).held;
}

bool wasPressed(Key key) {
    return button(key).pressed;
}

bool wasReleased(Key key) {
    return button(key).released;
}

void sendKeyPress(Key key) {
    // A handler may itself send a key press. Each call starts with a clear flag and puts the outer
    // one back, so consuming the inner press does not stop the outer one.
    const bool outerConsumed = std::exchange(devices.pressConsumed, false);
    for (Instance& instance : population.handling(Handler::Keys)) {
        instance.keyPressed(key);
        if (devices.pressConsumed) {
            // Only `pressed` is cleared; the key still counts as held, and its release still
            // comes.
            button(key).pressed = false;
            break;
        }
    }
    devices.pressConsumed = outerConsumed;
}

void sendKeyHeld(Key key) {
    for (Instance& instance : population.handling(Handler::Keys))
        instance.keyHeld(key);
}

void consumePress() {
    devices.pressConsumed = true;
}

Point pointerInWindow() {
    return devices.pointer;
}

Point pointerInView() {
    // With a picture 800 pixels wide that starts at 100 and a view 400 wide, a pointer at 500
    // gives 200. Over the margins the result lies outside the view.
    const Box picture = pictureInWindow();
    return {(devices.pointer.x - picture.left) / picture.width() * view.width,
            (devices.pointer.y - picture.top) / picture.height() * view.height};
}

Point pointerInRoom() {
    // The offset from the view's middle is turned back by the view's angle, then added to its
    // centre in the room.
    return view.centre() + rotated(pointerInView() - view.size() * 0.5, -view.angle);
}

bool mouseMoved() {
    return devices.mouseMoved;
}

const Touch& touch(int finger) {
    static const Touch none;
    return finger >= 0 && finger < touchPoints ? devices.touches[finger] : none;
}

bool anyTouchPressed() {
    return std::ranges::any_of(devices.touches, &Touch::pressed);
}

void feed::key(Key key, bool down) {
    // Must be asked before feed() updates `fedDown`. Holding Backspace erases one character,
    // however often the device repeats it.
    if (key == Key::Backspace && down && !button(key).fedDown)
        ++devices.fedErasures;
    button(key).feed(down);
}

void feed::text(std::string_view typed) {
    // A frame takes back what Backspace erased before it adds what was typed.
    devices.fedText += typed;
}

std::string& typedText() {
    return devices.typed;
}

void feed::mouse(Point inWindow) {
    devices.pointer = inWindow;
    devices.fedMouseMove = true;
}

void feed::touch(int finger, Point inTouchSpace) {
    // Each finger that lands presses the left button anew, even while another finger holds it
    // down. Button::feed() would ignore that second press, so the fields are set directly.
    if (!devices.fingers.at(finger).fedDown) {
        button(Key::MouseLeft).fedPress = true;
        button(Key::MouseLeft).fedDown = true;
    }
    devices.fingers[finger].feed(true);
    devices.touches[finger].position = inTouchSpace;
    devices.pointer = {inTouchSpace.x / touchSpace.x * windowSize().x, inTouchSpace.y / touchSpace.y * windowSize().y};
}

void feed::lift(int finger) {
    devices.fingers.at(finger).feed(false);
    // The left button goes up only with the last finger, whose own state must be updated first.
    if (std::ranges::none_of(devices.fingers, &Button::fedDown))
        button(Key::MouseLeft).feed(false);
}

void internal::resetInput() {
    devices = {};
    devices.pointer = windowSize() * 0.5;
}

void internal::latchInput() {
    for (Button& key : devices.keys)
        key.latch();
    for (int i = 0; i < touchPoints; ++i) {
        Button& finger = devices.fingers[i];
        finger.latch();
        // The position is carried over, so a lifted finger still tells where it last was.
        devices.touches[i] = {devices.touches[i].position, finger.held, finger.pressed, finger.released};
    }
    devices.mouseMoved = std::exchange(devices.fedMouseMove, false);
    for (; devices.fedErasures > 0; --devices.fedErasures)
        eraseLastCharacter(devices.typed);
    devices.typed += std::exchange(devices.fedText, {});
}

void internal::runKeyHandlers() {
    // States are read as each key's turn comes, so a press that an earlier key's handler sent on
    // and had consumed is not sent again.
    const auto sendWhere = [](bool Button::*state, void (*send)(Key)) {
        for (int key = 0; key < keyCount; ++key)
            if (devices.keys[key].*state)
                send(static_cast<Key>(key));
    };
    // A key that has just gone down is held as well, so its keyHeld handlers run before its
    // keyPressed handlers.
    sendWhere(&Button::held, sendKeyHeld);
    sendWhere(&Button::pressed, sendKeyPress);
    sendWhere(&Button::released, sendKeyRelease);
}

} // namespace palmora
