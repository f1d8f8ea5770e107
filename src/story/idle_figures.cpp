#include "story/idle_figures.hpp"

#include "assets/figures.hpp"
#include "combat/launch.hpp"

// People who only pass the time. Their rooms give them their sprites.

namespace palmora {

/// Ash on the couch, who half the time carries straight on.
struct objSwan2Sitting : Kind<objSwan2Sitting, IdleFigure> {
    void animationEnd() override {
        if (oneIn(2))
            image_speed = 0;
        alarm[0] = random(100, 460);
    }
};

/// Alex, smoking.
struct objSwanIdleJoint : Kind<objSwanIdleJoint, IdleFigure> {
    static constexpr double rate = 0.1;

    void create() override { image_speed = rate; }
    void timer(int) override { image_speed = rate; }
    void animationEnd() override {
        image_speed = 0;
        alarm[0] = random(100, 300);
    }
};

namespace {

struct RestingSoldier : Extends<RestingSoldier, IdleFigure> {
    void animationEnd() override {
        Base::animationEnd();
        alarm[0] = random(150, 450);
    }
};

} // namespace

/// Deacon in camp.
struct objSquadBlack1 : Kind<objSquadBlack1, RestingSoldier> {};

/// Quillon in camp, until a scene gives him something else to do.
struct objSquadJacket1 : Kind<objSquadJacket1, RestingSoldier> {
    static constexpr Traits traits{.sprite = sprSquadJacket1Idle};

    void timer(int number) override {
        if (sprite_index == sprSquadJacket1Idle)
            Base::timer(number);
    }
};

/// The man at the mixing desk.
struct objSoundEngineer : Kind<objSoundEngineer, IdleFigure> {
    void create() override {
        timer(0);
        image_speed = 0;
    }
    void timer(int number) override {
        Base::timer(number);
        alarm[0] = random(100, 200);
    }
};

void objWriterCourt::create() {
    timer(0);
    image_blend = color = mix(colours::grey, colours::purple, 0.15);
}

void objWriterCourt::timer(int number) {
    Base::timer(number);
    alarm[0] = random(180, 380);
}

/// A smoker, who lets each drag out a while after taking it.
struct objWarSwan1 : Kind<objWarSwan1, IdleFigure> {
    static constexpr int exhaleTimer = 0;
    static constexpr int dragTimer = 1;

    void create() override {
        image_speed = 0;
        alarm[dragTimer] = random(300);
    }

    void timer(int number) override {
        if (number == dragTimer)
            Base::timer(number);
        else
            launchFacing(kindOf<objSmokeExhale>, position() + polar(4, image_angle), image_angle, 0.25);
    }

    void animationEnd() override {
        Base::animationEnd();
        alarm[exhaleTimer] = 100;
        alarm[dragTimer] = random(200, 240);
    }
};

REGISTER_KINDS(objSwan2Sitting, objSwanIdleJoint, objSquadBlack1, objSquadJacket1, objSoundEngineer, objWriterCourt,
               objWarSwan1);

} // namespace palmora
