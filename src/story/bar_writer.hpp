#pragma once

#include "frame/actor.hpp"

namespace palmora {

/// The writer, who follows the detective out of the bar.
struct objWriterHipsterBar : Kind<objWriterHipsterBar, Actor> {
    enum class State { Still, Following };

    State state = State::Still;
    FIELDS(state)
};

} // namespace palmora
