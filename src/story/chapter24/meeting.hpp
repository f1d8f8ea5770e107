#pragma once

#include "assets/chapter24.hpp"
#include "assets/figures.hpp"
#include "frame/actor.hpp"

// The meeting at the top of Bastidas's house: the old man, his dogs and his people, Lev's gunmen, and the end of it.

namespace palmora {

/// Aurelio Bastidas in his peacock chair. He runs the meeting: he walks Lev to the foot of the chair, talks, and
/// calls in Lev's men from either side. Bullets pass him by until he has started to talk.
struct objColombianBoss : Kind<objColombianBoss> {
    static constexpr Traits traits{.sprite = sprColombianBoss};
    static constexpr int firstOrder = 7; ///< Messages 0 to 6 before the first gunmen come in.
    static constexpr int secondOrder = 8;
    static constexpr int lastWord = 9; ///< Message 8 is never asked.

    enum class State { Waiting, Led, Talk, LeftArrive, DayShift, RightArrive, LastWord, ShootOut };

    State state = State::Waiting;
    int current = 0;         ///< The next message.
    int wait = 220;          ///< While the camera watches the arriving gunmen.
    Ref<objMafiaNPC> target; ///< The first gunman of the side that is walking in: the camera's.
    FIELDS(state, current, wait, target)

    void create() override;
    void step() override;
    void fall(double direction);

    void shot(Instance& bullet);
    static void collisions(Collisions<objColombianBoss>& on) { on.touching<objBullet>(&objColombianBoss::shot); }

private:
    void awaitLev();
    void leadLev();
    void hearHimOut();
    void watchArrival(State next);
    void answerDayShift();
    void haveTheLastWord();
    void openFire();
    void sendGunmen(bool (*onThisSide)(const objMafiaNPC&));
    Point betweenUs() const;
};

/// The chair he sits in. It goes over when he is shot out of it.
struct objColombianBossChair : Kind<objColombianBossChair> {
    static constexpr Traits traits{.sprite = sprColombianBossChair, .depth = 1};
    void create() override { image_speed = 0; }
};

/// One of Bastidas's people, armed and standing about the glasshouse facing the chair. Bullets pass him by until the
/// old man has started to talk.
struct objColombianNPC : Kind<objColombianNPC> {
    static constexpr Traits traits{.sprite = sprColombianWalkFamae};

    void create() override;
    void draw() override;
    void fall(double direction);

    void shot(Instance& bullet);
    static void collisions(Collisions<objColombianNPC>& on) { on.touching<objBullet>(&objColombianNPC::shot); }
};

/// The old man's bodyguard with his two dogs on short leashes. One bullet takes all three.
struct objColombianHenchman : Kind<objColombianHenchman> {
    static constexpr Traits traits{.sprite = sprColombianHenchman};

    void create() override;
    void draw() override;
    void fall(double direction);

    void shot(Instance& bullet);
    static void collisions(Collisions<objColombianHenchman>& on) {
        on.touching<objBullet>(&objColombianHenchman::shot);
    }
};

/// One of Lev's men, out of sight until sent for. He walks to his mark, faces his line and, on the order, sweeps his
/// fire back and forth across it until the Colombians are dead or his gun is empty.
struct objMafiaNPC : Kind<objMafiaNPC, Actor> {
    static constexpr Traits traits{.sprite = sprEMafiaWalkKalashnikov};

    double targetx = 0, targety = 0, targetangle = 0; ///< His mark and his line of fire.
    double diradd = 0;                                ///< The speed of his sweep, in degrees a step.
    double diramount = 0;                             ///< Its width either side of the line.
    bool on = false;                                  ///< He has the order to fire.
    FIELDS(targetx, targety, targetangle, diradd, diramount, on)

    void create() override;
    void step() override;
    void draw() override;
    void walkIn();
    /// Whether he has rounds and the order, and his sweep reaches the point.
    bool canHit(Point at) const;

private:
    void sweepFire();
};

/// Watches the floor until no Colombian stands, then drifts the camera up and fades to the score while its song swells.
struct objColombianVillaScene : Kind<objColombianVillaScene> {
    int state = 0;
    int wait = 60;
    double viewpos = 0, viewspeed = 0, vol = 0;
    double viewy = 0; ///< The view's top when the drift began.
    FIELDS(state, wait, viewpos, viewspeed, vol, viewy)

    void step() override;

private:
    void awaitTheLast();
    void endTheStandOff();
    void driftUp();
};

} // namespace palmora
