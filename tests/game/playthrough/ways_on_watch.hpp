#pragma once

#include "game/playthrough/mishaps.hpp"

#include <string>
#include <vector>

// Watches a playthrough for a newcomer left searching: a floor where the player walks free with nobody left to fight,
// and neither an arrow nor the vehicle that takes him away lies in view, for longer than a newcomer would look round
// before he asks where to go.

namespace palmora::playthrough {

class WaysOnWatch {
public:
    /// How long a floor may leave him loose with nothing in view to lead him on.
    static constexpr int framesUnsigned = 2 * stepsPerSecond;

    /// A stretch of play left with nothing in view to lead on.
    struct Stretch {
        Room room;
        Point from;
        int frames;
        int64_t at = 0; ///< The frame of the game at its end.
    };

    /// Looks at the frame just drawn.
    void look(const Stage& game);
    /// Counts the room he is in as left.
    void finish();
    /// The floors where he was left searching for longer than `framesUnsigned`, the longest stretch of each visit.
    const std::vector<Stretch>& searched() const { return found_; }
    std::string describe() const;

private:
    void endVisit();

    Room room_ = {};
    int run_ = 0;
    Point from_ = {};
    Stretch longest_ = {};
    std::vector<Stretch> found_;
};

} // namespace palmora::playthrough
