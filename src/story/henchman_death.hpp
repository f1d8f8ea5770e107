#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// The mascots' reckoning with the collector. They stand round his couch, the player walks up and takes his place
/// among them, and they drag him onto the table and beat him to death in three bouts.
struct objHenchmanDie : Kind<objHenchmanDie> {
    static const Traits traits;

    enum class State {
        Talk = 0,
        DragStart = 1,
        Drag = 2,
        FirstBash = 3,
        WindUp = 4,
        SecondBash = 5,
        ThirdBash = 6,
        Over = 7
    };

    State state = State::Talk;
    bool on = false; ///< The player has joined the others.
    int done = 0;    ///< 1 after the last blow, 2 once the way out has been asked for.
    int wait = 80;
    bool sweep = true; ///< The player is still being walked in from the stairs.
    int sweepwait = 120;
    bool walking = false; ///< The player has reached the couch and is being walked to his place.
    int bled = 0;         ///< Bursts of blood so far.
    double vol = 1;
    bool swanpos = false; ///< The gun partner has come level with the player.

    // The mascots who are not the player, drawn by the scene.
    Sprite zebrasprite, bearsprite;
    double zebraindex = 0, zebraangle = 0;
    double bearindex = 0, bearangle = 0;
    double swanindex = 0, swanangle = 0, swanx = 0;
    bool zebravisible = true, bearvisible = true, swanvisible = true;

    FIELDS(state, on, done, wait, sweep, sweepwait, walking, bled, vol, swanpos, zebrasprite, bearsprite, zebraindex,
           zebraangle, bearindex, bearangle, swanindex, swanangle, swanx, zebravisible, bearvisible, swanvisible)

    void create() override;
    void step() override;
    void draw() override;

private:
    void walkInFromStairs();
    void leave();
    void walkToPlace();
    void bleed();

    void advance();
    void answerWhenSilent();
    void beatFirst();
    void windUpStomp();
    void beatSecond();
    void beatThird();
    void turnFromBody();
    void drawScene() const;
};

} // namespace palmora
