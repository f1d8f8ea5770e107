#pragma once

#include "player/player.hpp"
#include "playtest/autoplay/floor_map.hpp"
#include "playtest/driver.hpp"

#include <random>

namespace palmora::playtest {

/// The automatic player's keyboard and mouse: its only way to act. Nothing stays held from one frame to the next.
class Hands {
public:
    explicit Hands(Driver& game) : game_(game), dice_(game.seed()) {}

    void press(Key key) { game_.press(key); }
    /// Presses only in every few frames, as one who pages through a text does.
    void tap(Key key, int everyFrames = 8);
    void aim(const objPlayer& player, Point at);
    /// Walks round whatever is in the way, toward a place within `reach` of the goal.
    void walk(const objPlayer& player, Point goal, double reach = 0);

    /// From a generator of its own, so that the game's is drawn from only by the game.
    int roll(int sides) { return static_cast<int>(dice_() % sides); }

    FloorMap map;

private:
    void steer(const objPlayer& player, Point toward);
    bool isStuck(Point at);

    Driver& game_;
    std::mt19937_64 dice_;
    Point lastSeenAt_;
    int framesThere_ = 0;
    Point wriggle_;
    int wriggleFrames_ = 0;
};

} // namespace palmora::playtest
