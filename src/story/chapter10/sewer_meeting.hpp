#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// The other mascot at the storm drain, who waits out of sight until the fighting is over and then has his say.
struct objFanSewers : Kind<objFanSewers> {
    static constexpr int messages = 5;
    enum class State { Hidden, Waiting, Talking, Release = Talking + messages, Done };

    State state = State::Hidden; ///< While talking, 2 past the next message.
    double dir = 0;              ///< The bobbing of the arrow over him, and then beside the manhole.
    FIELDS(state, dir)

    void create() override;
    void roomStart() override;
    void step() override;
    void draw() override;

private:
    void showUp();
    void wait();
    void talk();
};

} // namespace palmora
