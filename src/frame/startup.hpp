#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// The start-up object. It brings the game into a defined state and then lives through every room, where it relays
/// touch input, creates the touch controls, lists the rooms for the rewind and draws the letterbox.
struct obj_mobilecontroller : Kind<obj_mobilecontroller> {
    static constexpr Traits traits{.persistent = true};

    int create_step = 0; ///< Touch controls created so far. At 0 they are created again, one in each step.
    FIELDS(create_step)

    void create() override;
    void gameStart() override;
    void roomStart() override;
    void beginStep() override;
    void step() override;
    void endStep() override;
    void preDraw() override;
    void drawEnd() override;
    void overlay() override;
    void destroyed() override;

private:
    void keepTouchControls();
};

/// The start-up object and the touch controls: they belong to no room, checkpoint or pause.
constexpr bool standsOutsideTheGame(KindId kind) {
    return isOneOf(kind, kindOf<obj_mobilecontroller>, kindOf<obj_mobile_buttons>, kindOf<obj_mobile_stick>);
}

/// Drops all that a story in progress would carry along: followers, kept floors, sounds, its quota and its score.
void abandonStory();

/// Holds the whole game for a while.
inline void sleep_hack(double milliseconds) {
    stall(milliseconds);
}

} // namespace palmora
