#include "playtest/monkey.hpp"

#include <random>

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
        for (const Habit& habit : habits) {
            if (!onceIn(habit.framesBetween))
                continue;
            if (habit.held)
                feed::key(habit.key, !isHeld(habit.key));
            else
                game.press(habit.key);
        }
        if (onceIn(15))
            feed::mouse(within(windowSize()));
        for (int finger = 0; finger < touchPoints; ++finger) {
            if (onceIn(600))
                feed::touch(finger, within(touchSpace));
            else if (touch(finger).down && onceIn(20))
                feed::lift(finger);
        }
        game.step();
    }

    for (const Habit& habit : habits)
        game.release(habit.key);
    for (int finger = 0; finger < touchPoints; ++finger)
        feed::lift(finger);
}

} // namespace palmora::playtest
