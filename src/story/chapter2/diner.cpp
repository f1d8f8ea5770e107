// The diner where the detective waits for his informant: he washes his hands, drinks a coffee and pays.

#include "assets/chapter2.hpp"
#include "assets/figures.hpp"
#include "frame/camera.hpp"
#include "story/coins.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"

namespace palmora {

/// The cook, who turns what is on the griddle now and then.
struct objDinerChef : Kind<objDinerChef, IdleFigure> {
    static constexpr Traits traits{.sprite = sprDinerChef};

    void animationEnd() override {
        Base::animationEnd();
        alarm[0] = random(100, 460);
    }
};

/// The washroom's basin. Its tap runs while the picture fades in, and then the detective dries his hands.
struct objDinerSink : Kind<objDinerSink> {
    static constexpr Traits traits{.sprite = sprDinerSink, .depth = 2, .solid = true};

    void create() override {
        image_speed = 0;
        scrCenterOn(playerPosition());
        y -= 1;
    }

    void step() override {
        objPlayer* cop = livingPlayer();
        if (!cop || !effector())
            return;
        if (cop->sprite_index == sprCopWashHands) {
            if (effector()->amount < objEffector::fullPicture) {
                playTo(*this, tapRunning, pace);
                cop->image_index = image_index;
                return;
            }
            takePose(*cop, sprCopDryHands);
        }
        playTo(*this, drained, pace);
        if (cop->sprite_index == sprCopDryHands && playTo(*cop, handsDry, pace)) {
            takePose(*cop, sprCopWalkUnarmed);
            cop->active = true;
            cop->y += 3;
        }
    }

    void draw() override { drawFigure(*this); }

private:
    static constexpr double pace = 0.2;
    static constexpr double tapRunning = 3.4;
    static constexpr double drained = 8;
    static constexpr double handsDry = 22;
};

/// A booth's table. At the one that is laid for Mr. Pell, he is there for a moment as the detective comes by.
struct objDinerTable : Kind<objDinerTable> {
    static constexpr Traits traits{.sprite = sprDinerTable, .depth = 2, .solid = true};

    bool on = false;
    double blink = 1;
    FIELDS(on, blink)

    void create() override { image_speed = 0; }

    void step() override {
        if (image_index >= laidForPell && isPlayerInside({-beyond, -beyond, beyond, y + 29}))
            on = true;
    }

    void draw() override {
        drawFigure(*this);
        if (!on || atMost(blink, 0))
            return;
        Look glimpse = look();
        glimpse.alpha = random(blink) * 0.5;
        drawSprite(sprite_index, pellHimself, position(), glimpse);
        blink -= 0.1;
    }

private:
    static constexpr double laidForPell = 2;
    static constexpr double pellHimself = 3;
};

/// The detective's coffee on the counter: full in frame 0, drunk in frame 1.
struct objDinerCup : Kind<objDinerCup> {
    static constexpr Traits traits{.sprite = sprDinerCup, .depth = 1};

    void create() override { image_speed = 0; }
};

/// Lorraine, who talks to him across the counter once he clicks there.
struct objDinerWaitress : Kind<objDinerWaitress> {
    static constexpr Traits traits{.sprite = sprDinerWaitress};

    int talked = 0;
    bool done = false; ///< He has been let go; from then on only his car holds him.
    double dir = 0;
    FIELDS(talked, done, dir)

    void create() override { image_speed = 0.15; }

    void keyPressed(Key key) override {
        objPlayer* cop = livingPlayer();
        if (key != Key::MouseLeft || talked > 0 || !cop || !isPlayerAt(*this, acrossTheCounter))
            return;
        scrGetMessage(*this, talked++);
        cop->active = false;
        cop->dir = directionTo(cop->position(), position());
        takePose(*cop, sprCopDrinkCoffee);
        for (Instance& cup : all<objDinerCup>())
            cup.visible = false;
    }

    void step() override {
        objPlayer* cop = livingPlayer();
        if (talked == 0 || done || !cop)
            return;
        if (talkThrough(*this, talked, messages)) {
            global.done = true;
            done = cop->sprite_index == sprCopWalkUnarmed;
            cop->active = done;
        }
        if (cop->sprite_index == sprCopDrinkCoffee && playTo(*cop, lastSip, 0.2)) {
            takePose(*cop, sprCopWalkUnarmed);
            pay();
        }
    }

    void draw() override {
        drawFigure(*this);
        if (talked == 0)
            drawMarker(Way::Right, position() + acrossTheCounter, dir);
    }

private:
    static constexpr Point acrossTheCounter{-40, 0};
    static constexpr int messages = 4;
    static constexpr double lastSip = 21;

    static void pay() {
        for (Instance& cup : all<objDinerCup>()) {
            cup.visible = true;
            cup.image_index = 1;
            cup.hspeed = 1;
            cup.friction = 0.15;
            spillCoins(cup.position() + Point{0, -5}, 0, 2);
        }
    }
};

REGISTER_KINDS(objDinerChef, objDinerSink, objDinerTable, objDinerCup, objDinerWaitress);

} // namespace palmora
