#pragma once

#include "story/chapter25/boss.hpp"

// What the trip's trail needs to know of the things that the son meets at its end.

namespace palmora {

/// The tiger in its leap.
struct objTigerAttack : Kind<objTigerAttack> {
    bool dead = false;
    double shake = 0; ///< Grows to 10 as it dies.
    double height = 0;
    Sprite head;
    double index = 0; ///< The head's frame.
    FIELDS(dead, shake, height, head, index)
};

/// The body of the two-headed swan. It cannot be hurt: it sways between its two heads, and once both lie dead it
/// bursts their necks link by link, swells and goes up in a whirl of blood.
struct objSwanBossBody : Kind<objSwanBossBody, objBoss> {
    static const Traits traits;
    enum class State { Roaring = 0, Fighting = 1, Dying = 2 };

    State state = State::Roaring;
    double dir = 0;          ///< The phase of its sway, in degrees.
    double myx = 0, myy = 0; ///< Its shudder in this step, while it dies.
    FIELDS(state, dir, myx, myy)

    void create() override;
    void timer(int number) override;
    void step() override;
    void draw() override;

private:
    void fight();
    void burstNecks();
    void die();
};

/// The rainbow that the son climbs from the roof.
struct objRainbow : Kind<objRainbow> {
    double x1 = 0, y1 = 0; ///< Its top left.
    double y2 = 0;         ///< Its foot.
    double dir = 0;
    FIELDS(x1, y1, y2, dir)
};

} // namespace palmora
