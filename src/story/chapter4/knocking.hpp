#pragma once

#include "assets/sounds.hpp"
#include "frame/sound.hpp"

namespace palmora {

/// Sounds each of the three knocks of sprPoliceKnock as its frame is passed, and counts them.
inline void soundKnocks(const Instance& officer, int& knocks) {
    constexpr double frames[] = {8, 13, 18};
    if (knocks < std::ssize(frames) && above(officer.image_index, frames[knocks])) {
        sound_play(sndKnock);
        ++knocks;
    }
}

} // namespace palmora
