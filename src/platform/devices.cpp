/*
 * Drains SDL's event queue and passes what it finds to the runtime. poll takes the events in order
 * and hands them to a helper for the keyboard, the mouse or a finger, while waitUntil only pumps
 * the queue between frames and takes nothing out. Two things are remembered from one call to the
 * next: the places held down on the keyboard, and which SDL finger owns which touch point.
 */
#include "platform/devices.hpp"

#include "runtime/table.hpp"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <thread>

namespace palmora::platform {

namespace {

struct Binding {
    int code;
    Key key;
};

// Digit 0 has a row of its own because its scan code follows that of 9, outside the run from 1 to
// 9.
constexpr Binding namedKeys[] = {
    {SDL_SCANCODE_0, Key::Digit0},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_LSHIFT, Key::Shift},
    {SDL_SCANCODE_RSHIFT, Key::Shift},
    {SDL_SCANCODE_LCTRL, Key::Ctrl},
    {SDL_SCANCODE_RCTRL, Key::Ctrl},
    {SDL_SCANCODE_LALT, Key::Alt},
    {SDL_SCANCODE_RALT, Key::Alt},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
};

constexpr Binding mouseButtons[] = {
    {SDL_BUTTON_LEFT, Key::MouseLeft},
    {SDL_BUTTON_RIGHT, Key::MouseRight},
    {SDL_BUTTON_MIDDLE, Key::MouseMiddle},
};

struct KeyRun {
    SDL_Scancode first;
    SDL_Scancode last;
    Key firstKey;
};

constexpr KeyRun keyRuns[] = {
    {SDL_SCANCODE_A, SDL_SCANCODE_Z, Key::A},
    {SDL_SCANCODE_1, SDL_SCANCODE_9, Key::Digit1},
    {SDL_SCANCODE_F1, SDL_SCANCODE_F12, Key::F1},
};

/// Keys go by their place rather than their label, so that W, A, S and D stay a cross on every layout.
std::optional<Key> keyAt(int place) {
    for (const KeyRun& run : keyRuns)
        if (place >= run.first && place <= run.last)
            return static_cast<Key>(static_cast<int>(run.firstKey) + place - run.first);
    const Binding* binding = findRow(namedKeys, &Binding::code, place);
    return binding ? std::optional(binding->key) : std::nullopt;
}

} // namespace

Devices::Devices() {
    // The game tells a finger from a mouse, so neither may pose as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_StopTextInput();
}

bool Devices::poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        case SDL_QUIT: return false;
        case SDL_KEYDOWN:
        case SDL_KEYUP: feedKeyboard(event); break;
        case SDL_TEXTINPUT: feed::text(event.text.text); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: feedFinger(event); break;
        case SDL_DROPFILE: {
            // A file dropped on the window answers the game as a file chosen in the desktop's chooser does.
            const std::unique_ptr<char, decltype(&SDL_free)> path(event.drop.file, SDL_free);
            if (path)
                feed::pickedFile(path.get());
            break;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                releaseKeys();
            break;
        default: feedMouse(event);
        }
    }
    return true;
}

bool Devices::waitUntil(std::chrono::steady_clock::time_point due) {
    constexpr std::chrono::milliseconds slice(5);
    for (;;) {
        // SDL_HasEvent looks only at what is already queued, so the queue has to be filled first.
        SDL_PumpEvents();
        if (SDL_HasEvent(SDL_QUIT))
            return false;
        const auto now = std::chrono::steady_clock::now();
        if (now >= due)
            return true;
        // Sleeping at most 5 ms at a time limits how late a close is noticed: a wait of 12 ms
        // becomes 5, 5 and about 2.
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(due - now, slice));
    }
}

void Devices::feedKeyboard(const SDL_Event& event) {
    const int place = event.key.keysym.scancode;
    const std::optional<Key> key = keyAt(place);
    if (!key)
        return;
    if (event.type == SDL_KEYDOWN)
        placesHeld_.insert(place);
    else
        placesHeld_.erase(place);
    // The set is brought up to date first. If both Shift keys are down and the left one is let go,
    // the right one is still in the set, so Shift is fed as held.
    feed::key(*key, std::ranges::any_of(placesHeld_, [&](int held) { return keyAt(held) == key; }));
}

/// What is let go over another window is reported to that one, and would leave the trigger held here.
void Devices::releaseKeys() {
    // A place left in here would count as held later on: after a lost release of the left Shift,
    // letting go of the right one would not release Shift.
    placesHeld_.clear();
    for (int key = 0; key < keyCount; ++key)
        feed::key(static_cast<Key>(key), false);
}

void Devices::feedMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        feed::mouse({1.0 * event.motion.x, 1.0 * event.motion.y});
    } else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
        // The position goes ahead of the button, so that the press is met with the pointer already
        // where the click was.
        feed::mouse({1.0 * event.button.x, 1.0 * event.button.y});
        if (const Binding* binding = findRow(mouseButtons, &Binding::code, event.button.button))
            feed::key(binding->key, event.type == SDL_MOUSEBUTTONDOWN);
    } else if (event.type == SDL_MOUSEWHEEL && event.wheel.y != 0) {
        const Key notch = event.wheel.y > 0 ? Key::WheelUp : Key::WheelDown;
        feed::key(notch, true);
        feed::key(notch, false);
    }
}

void Devices::feedFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A finger already known keeps its slot, and a new one takes the first empty slot, but only as
    // it comes down. With no slot to be had, the event is dropped.
    auto slot = std::ranges::find(fingers_, std::optional<std::int64_t>(finger.fingerId));
    if (slot == fingers_.end() && event.type == SDL_FINGERDOWN)
        slot = std::ranges::find(fingers_, std::optional<std::int64_t>());
    if (slot == fingers_.end())
        return;

    const int point = static_cast<int>(slot - fingers_.begin());
    *slot = finger.fingerId;
    // SDL gives a finger's position as a fraction of the window, so an x of 0.5 becomes half of
    // touchSpace.x. On a lift this last position is fed before the slot is emptied for another
    // finger.
    feed::touch(point, {finger.x * touchSpace.x, finger.y * touchSpace.y});
    if (event.type == SDL_FINGERUP) {
        feed::lift(point);
        slot->reset();
    }
}

} // namespace palmora::platform
