#pragma once

#include "story/figures.hpp"

namespace palmora {

/// The writer, who follows the detective out of the bar.
struct objWriterHipsterBar : Kind<objWriterHipsterBar, Follower> {
    enum class State { Still, Following };

    State state = State::Still;
    FIELDS(state)

    void create() override;
    void step() override;
    void draw() override;
};

} // namespace palmora
