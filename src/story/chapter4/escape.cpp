// The butcher sleeps, and his captive picks her lock and slips out of the building.

#include "assets/chapter4.hpp"
#include "assets/figures.hpp"
#include "frame/camera.hpp"
#include "story/chapter4/props.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"
#include "world/door.hpp"

namespace palmora {

/// The butcher's bed.
struct objMatressGang : Still<objMatressGang, sprMatressGang, 18> {};

/// The bath that she was chained to.
struct objPigTub : Still<objPigTub, sprPigTub, 2, objFurniture> {
    bool index = false; ///< The shackle lies open.
    FIELDS(index)

    void create() override {
        image_speed = 0;
        index = !inRoom(rmPigApartment1);
        if (index && exists<objPlayer>())
            scrCenterOn(playerPosition());
    }

    void draw() override {
        drawSelf();
        drawSprite(sprPigChain, index, position(), look());
    }
};

/// The butcher asleep. The night ends when she is gone.
struct objPigSleeping : Still<objPigSleeping, sprPigSleeping, 0> {
    void create() override {
        image_speed = 0.1;
        lieAlongMattress();
        scrCenterOn(position());
    }

    void lieAlongMattress() {
        for (const objMatressGang& bed : all<objMatressGang>())
            image_angle = bed.image_angle;
    }

    void step() override {
        lieAlongMattress();
        if (exists<objGirlEscape>())
            return;
        requestRoom(rmPigApartment2);
        slowFadeOut(14.5);
    }
};

namespace {

constexpr Point hallway{208, 388};
constexpr double landingY = 288; ///< Above it she is out of the flat, and runs.

/// A straight stretch of her way out, which ends when she has come as far as the point.
struct Leg {
    double heading;
    Point end;
};
constexpr Leg wayOut[] = {{90, {208, 188}}, {0, {424, 188}}, {90, {424, 124}}, {180, {288, 124}}};

} // namespace

/// The captive, who directs her own escape.
struct objGirlEscape : Kind<objGirlEscape, objNPC> {
    static constexpr Traits traits{.sprite = sprGirlLockPick};
    /// From `Leaving` on, there is one state for each leg of the way out.
    enum State { Picking, Turning, Creeping, Listening, Leaving, LastLeg = 7 };

    int state = Picking;
    double myspeed = 1;
    int wait = 60;
    double legindex = 0;
    FIELDS(state, myspeed, wait, legindex)

    void create() override { image_speed = 0; }

    void step() override {
        switch (state) {
        case Picking: pickLock(); break;
        case Turning:
            turnTo(*this, directionTo(position(), hallway), 10);
            state += countDown(wait);
            break;
        case Creeping: creep(); break;
        case Listening: scrCameraPan(*this, position()); break;
        default: walk(wayOut[state - Leaving]);
        }
        if (y < landingY)
            run();
    }

    void pickLock() {
        if (above(image_index, 25)) {
            for (objPigTub& tub : all<objPigTub>())
                tub.index = true;
            wait = 16;
        } else if (countDown(wait)) {
            image_speed = 0.1;
            scrCameraPan(*this, position());
        }
    }

    void creep() {
        scrCameraPan(*this, position());
        if (!walkTo(*this, hallway, myspeed))
            return;
        state = Listening;
        sprite_index = sprVictim5Look;
        image_index = 0;
    }

    void walk(const Leg& leg) {
        const Instance* sleeper = state == LastLeg ? first<objPigSleeping>() : nullptr;
        scrCameraPan(*this, sleeper ? sleeper->position() : position());
        turnTo(*this, leg.heading, 10);
        moveBy(polar(myspeed, leg.heading));
        if (rotated(position() - leg.end, -leg.heading).x < 0)
            return;
        if (state == LastLeg)
            destroy();
        else
            ++state;
    }

    /// She pulls the door shut behind her.
    void run() {
        myspeed = 2;
        image_speed = 0.15;
        if (objEditorDoorH* door = nearest<objEditorDoorH>(position())) {
            door->swingspeed = 0;
            door->image_angle = max(door->image_angle - 5, 0);
        }
    }

    void animationEnd() override {
        if (state != Picking && state != Listening)
            return;
        if (state == Picking)
            image_angle = 180;
        sprite_index = sprVictim5Walk;
        ++state;
    }

    void draw() override {
        if (myspeed <= 1)
            return drawFigure(*this);
        drawFigureOnLegs(*this, sprVictim5Legs, legindex, image_angle);
        legindex += 0.35;
    }
};

REGISTER_KINDS(objMatressGang, objPigTub, objPigSleeping, objGirlEscape);

} // namespace palmora
