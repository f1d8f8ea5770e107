#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// The tiger on his knees among the bodies. He raises his hands as the scene steps his frames, and dies to any shot.
struct objTigerGiveUp : Kind<objTigerGiveUp> {
    static const Traits traits;

    void create() override { image_speed = 0; }
    void shot(Instance& bullet);
    static void collisions(Collisions<objTigerGiveUp>& on) { on.touching<objBullet>(&objTigerGiveUp::shot); }
};

/// Morning in the tower. The detective walks into the room where the tiger has laid out the others; the tiger puts his
/// hands up and makes his offer, and the detective shoots him. The bodies on the floor are this scene's director.
struct objFansDead : Kind<objFansDead> {
    enum class State { Waiting, TalkAndAim, Shot, AfterShot, LastMessage, Done };

    /// His y, above which the detective is walked in, and where he stops to draw.
    static constexpr double walkInFrom = 196;
    static constexpr double stopAt = 164;

    State state = State::Waiting;
    int talk = 0;  ///< The next message of the talk.
    int talks = 3; ///< One past its last.
    int wait = 30; ///< Steps between the last word and the shot.
    Ref<objTigerGiveUp> tiger;
    FIELDS(state, talk, talks, wait, tiger)

    static const Traits traits;

    void create() override { image_speed = 0; }
    void step() override;
    void draw() override;

private:
    void walkIn();
    void talkAndAim();
    void shoot();
    void lowerTheGun();
    void release();
};

/// The captain of the assault team. He briefs the detective on his way in, and has less to say on his way out.
struct objSwatBossStand : Kind<objSwatBossStand> {
    int talk = 4;
    int talks = 8;
    FIELDS(talk, talks)

    static const Traits traits;

    void create() override { image_speed = 0; }
    void step() override;

private:
    bool isApproached() const;
};

/// The trooper by the door, who saw the tiger's hands. Once there is a body he has a question for the detective.
struct objSwatTalk : Kind<objSwatTalk> {
    int talk = 8;
    int talks = 10;
    bool done = false;
    FIELDS(talk, talks, done)

    static const Traits traits;

    void create() override;
    void step() override;
};

} // namespace palmora
