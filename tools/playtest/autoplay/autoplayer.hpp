#pragma once

#include "playtest/autoplay/fighter.hpp"

namespace palmora::playtest {

/// Plays the game as a person would: it reads any state it likes, but acts only through keys and the mouse.
class Autoplayer {
public:
    explicit Autoplayer(Driver& game) : game_(game), hands_(game), fighter_(hands_) { fighter_.startAfresh(); }

    /// Each plays at most that many frames, and answers whether it got there.
    bool playUntil(const std::function<bool()>& arrived, int maxFrames);
    bool playUntil(Room room, int maxFrames);

    int mask = 0; ///< Which entry of a choice menu it takes.
    int deaths = 0;

private:
    void act();
    bool workMenus();
    /// Notes a death. After a run of them, each hard on a restart, R only brings back a floor already lost, so it is
    /// to go back to the level's checkpoint through the pause menu, as a person would.
    void countDeath();
    /// Dead, it presses R, or goes to the pause menu to rewind once R has been no use; while the tape winds back it
    /// waits.
    void getUpAgain();
    void chooseRewind();

    Driver& game_;
    Hands hands_;
    Fighter fighter_;
    bool wasDead_ = false;
    int framesAlive_ = 0;
    int restartsInVain_ = 0;
    int deathsOnArrival_ = 0;
    bool rewinding_ = false;
    int framesPaused_ = 0;
};

} // namespace palmora::playtest
