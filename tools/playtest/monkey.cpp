#include "playtest/monkey.hpp"

#include "menus/title_screen.hpp"
#include "player/controls.hpp"

#include <algorithm>
#include <random>
#include <vector>

namespace palmora::playtest {

namespace {

struct Habit {
    Key key;
    int framesBetween; ///< On average, between two presses, or between two changes of a held key.
    bool held;
};

constexpr Habit habits[] = {
    {Key::W, 25, true},
    {Key::A, 25, true},
    {Key::S, 25, true},
    {Key::D, 25, true},
    {Key::Shift, 120, true},
    {Key::MouseLeft, 12, true},
    {Key::Space, 30, true},
    {Key::Z, 30, false},
    {Key::X, 90, false},
    {Key::MouseRight, 60, false},
    {Key::MouseMiddle, 200, false},
    {Key::R, 120, false},
    {Key::Enter, 150, false},
    {Key::Escape, 500, false},
    {Key::H, 2000, false},
};

} // namespace

void monkey(Driver& game, int frames, std::uint64_t seed) {
    // A generator of its own, so that the game's is drawn from only by the game.
    std::mt19937_64 dice(seed);
    const auto onceIn = [&](int count) { return dice() % count == 0; };
    const auto within = [&](Point size) {
        const double across = static_cast<double>(dice() % 1000) / 1000;
        const double down = static_cast<double>(dice() % 1000) / 1000;
        return Point{across * size.x, down * size.y};
    };

    for (int frame = 0; frame < frames && !hasGameEnded(); ++frame) {
        // QUIT GAME would end a run that is meant to go on. On the title the monkey confirms only what is highlighted
        // before the frame, never QUIT GAME, and moves nothing in a frame in which it confirms; it does not touch
        // there.
        const bool onTitle = currentRoom() == rmTitle;
        std::vector<const Habit*> chosen;
        for (const Habit& habit : habits)
            if (onceIn(habit.framesBetween))
                chosen.push_back(&habit);
        const auto goesDown = [](const Habit& habit) { return !habit.held || !isHeld(habit.key); };
        const bool confirming = onTitle && std::ranges::any_of(chosen, [&](const Habit* habit) {
                                    return isFireControl(habit->key) && goesDown(*habit);
                                });
        for (const Habit* habit : chosen) {
            const bool down = goesDown(*habit);
            if (onTitle && down && isFireControl(habit->key) && titleWouldQuit())
                continue;
            if (confirming && down && isOneOf(habit->key, Key::W, Key::S))
                continue;
            if (habit->held)
                feed::key(habit->key, down);
            else
                game.press(habit->key);
        }
        if (onceIn(15))
            feed::mouse(within(windowSize()));
        for (int finger = 0; finger < touchPoints; ++finger) {
            if (onceIn(600)) {
                if (!onTitle)
                    feed::touch(finger, within(touchSpace));
            } else if (touch(finger).down && onceIn(20)) {
                feed::lift(finger);
            }
        }
        game.step();
    }

    for (const Habit& habit : habits)
        game.release(habit.key);
    for (int finger = 0; finger < touchPoints; ++finger)
        feed::lift(finger);
}

} // namespace palmora::playtest
