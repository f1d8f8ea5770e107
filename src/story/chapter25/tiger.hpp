#pragma once

#include "frame/walls.hpp"
#include "story/trip_bosses.hpp"

namespace palmora {

/// The tiger's head, waiting unseen at the den's dark end. Once the son comes within reach it holds him, slides out
/// of the dark, roars until the room shakes and swells; then it lets him go and the whole tiger comes for him.
struct objTigerHead : Kind<objTigerHead> {
    static const Traits traits;

    enum class State : int { Waiting, SlidingIn, Roaring, Swelling };

    static constexpr double reach = 300;   ///< He is held once he is less than this right of it,
    static constexpr double stopsAt = 112; ///< and it slides out of the dark as far as this.

    State state = State::Waiting;
    bool scream = false; ///< The roar has sounded.
    FIELDS(state, scream)

    void create() override;
    void step() override;

private:
    void await();
    void slideIn();
    void roar();
    void swell();
};

/// A tiger that walks down the den's far side, beyond the glass, again and again. Nobody's business but the son's.
struct objTigerBoss : Kind<objTigerBoss> {
    static const Traits traits;

    void create() override;
    void step() override;
};

/// What bars the way past the tiger's end of the den until it has been thrown back. Nothing shows it.
struct objInvisibleWallV : Kind<objInvisibleWallV, objWall> {
    static const Traits traits;
};

} // namespace palmora
