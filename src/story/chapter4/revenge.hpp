#pragma once

#include "frame/actor.hpp"

namespace palmora {

struct objPlayer;

/// The butcher's captive, who waits in the last cell with a pistol in reach. She directs his death (revenge.cpp), and
/// carries his body on to the film set (last_take.cpp).
struct objGirlRevenge : Kind<objGirlRevenge, Actor> {
    enum class State {
        Waiting,
        Unlocking,
        Rising,
        Firing,
        Watching,
        Approaching,
        Accusing,
        Glaring,
        Emptying,
        Spent,
        Cut,
        Applause,
        DirectorEnters,
        Praise,
        Fading = 15,
    };

    State state = State::Waiting;
    int shot = 0; ///< Rounds fired.
    Ref<> bullet; ///< The first of them.
    double mydir = 0;
    int wait = 0;
    double viewx = 0, viewy = 0;
    double vol = 1;
    bool done = false;
    double campos = 0, camspeed = 0; ///< The camera's last drift.
    FIELDS(state, shot, bullet, mydir, wait, viewx, viewy, vol, done, campos, camspeed)

    void create() override;
    void roomStart() override;
    void keyPressed(Key key) override;
    void step() override;
    void endStep() override;
    void draw() override;

    bool hasBegun() const { return state != State::Waiting; }
    /// From the open door to her last shot, R does nothing.
    bool holdsTheBody() const { return state >= State::Rising && state < State::Spent; }

private:
    void awaitButcher();
    void unlock();
    void rise();
    void fire();
    void watchHimFall();
    void approachBody();
    void emptyPistol();

    void playLastTake();
    void callCut();
    void bringDirectorOn();
    void fadeToScore();
};

} // namespace palmora
