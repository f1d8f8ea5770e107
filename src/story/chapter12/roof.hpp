#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// The end of the night at the tower. The two swans walk out to the parapet and report in by walkie-talkie; the son
/// steps out of the stairwell behind them, shoots the partner, talks a little, and shoots the player. The view then
/// drifts off the roof toward the score screen while the son walks away.
struct objDeathWishRoof : Kind<objDeathWishRoof> {
    enum class State {
        WaitForBoth = 0,
        WalkToEdge = 1,
        RaiseWalkie = 2,
        Report = 3,    ///< 3 to 7: the report, one message a state.
        SonEnters = 8, ///< Once the report has closed.
        SonFired = 9,  ///< The partner is down.
        TurnToBody = 10,
        SonTurns = 11,
        LastWords = 12,
        Volley = 13,
        Leave = 14,
        Drift = 15
    };

    State state = State::WaitForBoth;
    double vol = 1;       ///< The gain of the song.
    int wait = 0;         ///< Steps left in the timed states.
    double viewspeed = 0; ///< How far the last pan moved the view; the closing drift carries on from it.
    int drift = 0;        ///< Steps of the closing drift so far.
    FIELDS(state, vol, wait, viewspeed, drift)

    void step() override;

private:
    void waitForBoth();
    void walkToEdge();
    void raiseWalkie();
    void report();
    void sonEnters();
    void sonFired();
    void turnToBody();
    void sonTurns();
    void lastWords();
    void volley();
    void leave();
    void closingDrift();

    void pan(Point target);
    void panToSpeaker();
    void fadeForTheSon();
};

/// The gun partner on the roof, a still figure that the scene walks. The first bullet to reach him lays him out.
struct objSwanRoof : Kind<objSwanRoof> {
    bool dead = false;
    FIELDS(dead)

    static const Traits traits;

    void create() override { image_speed = 0; }
    void draw() override;
    void shot(Instance& bullet);
    static void collisions(Collisions<objSwanRoof>& on) { on.touching<objEBullet>(&objSwanRoof::shot); }
};

/// The son on the roof, who shows legs while he walks. The scene does all the rest.
struct objSonRoof : Kind<objSonRoof> {
    static const Traits traits;

    void create() override { image_speed = 0; }
    void draw() override;
};

} // namespace palmora
