#pragma once

#include "bake/audio/score.hpp"

namespace palmora::bake {

/// How a voice's letters become pitches.
enum class Reading {
    AsWritten,
    OnChord, ///< C is the root of the bar's chord, E its third, G its fifth and so on.
    Close,   ///< The same, with every note moved into one octave, so that chords change smoothly.
};

/// A voice's music for a whole section, repeated to fill it, as plain ABC with one bar a line.
std::string spellVoice(const Line& music, Reading reading, const std::vector<Line>& chords, int stepsPerBar);

/// The note of that MIDI number, in ABC.
std::string spellPitch(int pitch);

} // namespace palmora::bake
