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

/// The rainbow that the son climbs from the roof. As he comes near, the gates of heaven open behind its foot; once he
/// stands on it, it carries him up out of the night, and the credits roll.
struct objRainbow : Kind<objRainbow> {
    double x1 = 0, y1 = 0; ///< Its top left.
    double y2 = 0;         ///< Its foot, and the line past which it takes him.
    double dir = 0;
    double vol = 1;    ///< Of the song: the old one while the gates open, then the new one.
    bool song = false; ///< The song of the climb has started.
    int afterword = 0; ///< Frames since the cards of the roll ran out, when the cast takes over.
    FIELDS(x1, y1, y2, dir, vol, song, afterword)

    void step() override;
    void draw() override;
    void overlay() override;
    void roomEnd() override;

private:
    static int lastFrame();
    void climb(objPlayer& son);
    void openGates();
    void leaveForTheTitle();
};

} // namespace palmora
