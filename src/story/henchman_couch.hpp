#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// The collector on his couch at the clubhouse, ending a call as the mascots' van pulls up. When they come back down
/// with the building cleared, he gives his place to objHenchmanDie.
struct objHenchmanCouch : Kind<objHenchmanCouch> {
    static const Traits traits;

    enum class State { Call = 0, Message = 1, Throw = 2, AwaitVan = 3, VanArriving = 4, Played = 5 };

    State state = State::Call;
    Ref<objPlayerDead> player; ///< The placeholder while nobody is on the floor yet.
    bool phone = true;         ///< Still in his hand.
    int wait = 0;
    FIELDS(state, player, phone, wait)

    /// While it runs the floor has no character, and nothing to restart.
    bool isOpening() const { return state < State::Played; }

    void create() override;
    void roomStart() override;
    void step() override;
    void draw() override;

private:
    void endCall();
    void throwPhone();
    void awaitVan();
};

} // namespace palmora
