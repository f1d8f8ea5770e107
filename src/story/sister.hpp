#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// Dee, the alligator's sister, who waits in the attic with a pistol and does not want rescuing. She faces a quarter
/// turn clockwise of her angle, so that at 0 she looks down the room.
struct objSister : Kind<objSister> {
    enum class State { Talking, SendingBack = 6, Watching, Done };

    State state = State::Talking; ///< Below SendingBack, the number of the next message.
    bool restart = false;         ///< She has fired at the player.
    double dir = 0;               ///< The marker's bob.
    FIELDS(state, restart, dir)

    void create() override;
    void step() override;
    void draw() override;

    double facing() const { return image_angle - 90; }

private:
    void unlockAttic();
    void faceVisitor();
    void talk();
    void sendBack();
    void watch();
    void shoot();
};

} // namespace palmora
