#pragma once

#include "catalog/catalog.hpp"
#include "story/chapter25/boss.hpp"

// What the trip's trail needs to know of the things that the son meets at its end.

namespace palmora {

/// The whole tiger, out of the dark at the den's end along the line of its head: it runs at the son and, if it gets
/// to him, tears him apart. A click once it is in full view throws it back, and it burns away.
struct objTigerAttack : Kind<objTigerAttack, objBoss> {
    static const Traits traits;

    int wait = 120;    ///< Steps that it keeps out of sight.
    double index = 0;  ///< The frame of its head, drawn over the body: the jaws open from 2 to 5.
    double height = 6; ///< How high it flies over its shadow.
    bool killed = false;
    bool blood = false; ///< Its kill has burst.
    bool dead = false;  ///< Thrown back.
    double shake = 0;   ///< Grows to 10 as it dies.
    Sprite head;
    FIELDS(wait, index, height, killed, blood, dead, shake, head)

    void create() override;
    void step() override;
    void timer(int) override;
    void keyPressed(Key key) override;
    void draw() override;

private:
    void recoil();
    void run();
    void maul(Instance& son);
    void bite(Instance& son);
    void burst();
};

/// The body of the two-headed swan.
struct objSwanBossBody : Kind<objSwanBossBody> {
    enum class State { Roaring = 0, Fighting = 1, Dying = 2 };

    State state = State::Roaring;
    FIELDS(state)
};

/// The rainbow that the son climbs from the roof.
struct objRainbow : Kind<objRainbow> {
    double x1 = 0, y1 = 0; ///< Its top left.
    double y2 = 0;         ///< Its foot.
    double dir = 0;
    FIELDS(x1, y1, y2, dir)
};

} // namespace palmora
