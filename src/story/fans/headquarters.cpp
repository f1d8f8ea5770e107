#include "assets/fans.hpp"
#include "assets/figures.hpp"
#include "assets/portraits.hpp"
#include "frame/camera.hpp"
#include "frame/walls.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"
#include "story/vehicles/van.hpp"

// The mascots' meetings between their jobs.

namespace palmora {

/// Four of the mascots before the television, where they vote to collect their pay.
struct objFansInCouch : Kind<objFansInCouch> {
    static constexpr Traits traits{.sprite = sprFansInCouch, .depth = 1, .solid = true};
    static constexpr int messages = 10;
    static constexpr double portraitRoom = 64; ///< The view stands this far aside, to keep the speaker in the clear.

    struct Seat {
        Sprite face, figure;
        double offset;
    };
    static constexpr Seat seats[] = {
        {sprMaskSwan2, sprSwan2Sitting, -12},
        {sprMaskZebra, sprZebraOnCouch, 32},
        {sprMaskBear, sprBearOnCouch, -32},
        {sprMaskTiger, sprTigerOnCouch, 12},
    };

    int stage = 0; ///< The next message; one past them all once the player is free.
    int wait = 30;
    FIELDS(stage, wait)

    void create() override {
        image_speed = 0.15;
        if (!global.editor)
            scrCenterOn(position());
    }

    void step() override {
        if (global.editor)
            return;
        if (!countDown(wait))
            setPlayerActive(false);
        if (stage < messages && !exists<objConversation, objDate>())
            scrGetMessage(*this, stage++);
        if (isTalking()) {
            easeViewToward({x + speakerOffset() + portraitRoom, y}, 0.05);
        } else if (stage == messages) {
            setPlayerActive(true);
            ++stage;
        }
    }

    static void setPlayerActive(bool active) {
        for (objPlayer& player : all<objPlayer>())
            player.active = active;
    }

    static double speakerOffset() {
        const Seat* seat = effector() ? findRow(seats, &Seat::face, effector()->sprite) : nullptr;
        return seat ? seat->offset : 0;
    }

    void draw() override {
        drawFigure(*this);
        for (const Seat& seat : seats)
            drawSpriteWithShadow(seat.figure, image_index, position() + rotated({seat.offset, 0}, image_angle),
                                 {.angle = image_angle - 90});
    }
};

/// The meeting at which they take on a favour.
struct objFansHQScene2 : Kind<objFansHQScene2> {
    static constexpr int messages = 10;
    static constexpr Point aside{24, 0};
    static constexpr Speaker cast[] = {
        {sprMaskTiger, kindOf<objTigerDrink>, aside},  {sprMaskSwan1, kindOf<objSwanRollJoint>, aside},
        {sprMaskBear, kindOf<objBearCheckGun>, aside}, {sprMaskSwan2, kindOf<objSwan2Sitting>, aside},
        {sprMaskZebra, kindOf<objPlayerZebra>, aside},
    };

    int state = 0; ///< The next message; one past them all once the player is free.
    int wait = 25;
    FIELDS(state, wait)

    void create() override {
        lockPlayer();
        scrCenterOn(position());
    }

    void step() override {
        if (!countDown(wait) || state > messages)
            return;
        if (talkThrough(*this, state, messages)) {
            releasePlayer();
            ++state;
        } else {
            panToSpeaker(*this, cast);
        }
    }
};

/// The meeting at the table, which the van's repair waits for.
struct objFansHQScene4 : Kind<objFansHQScene4> {
    static constexpr int messages = 12;
    static constexpr Box atTheTable{380, 42, 480, 130};
    static constexpr Speaker cast[] = {
        {sprMaskTiger, kindOf<objTigerLeanTable>},
        {sprMaskSwan1, kindOf<objSwanIdleJoint>},
        {sprMaskBear, kindOf<objPlayer>},
        {sprMaskZebra, kindOf<objZebraIdle>},
    };

    int state = 0; ///< The next message.
    double dir = 0;
    FIELDS(state, dir)

    void step() override {
        const Instance* table = first(kindOf<objFansTable>);
        if (!table || !isPlayerInside(atTheTable))
            return;
        if (state < messages)
            lockPlayerFacing(table->position());
        if (isTalking())
            panToSpeaker(*this, cast);
        else if (talkThrough(*this, state, messages))
            adjourn();
    }

    static void adjourn() {
        for (objFansVan& van : all<objFansVan>())
            van.endRepair();
        releasePlayer();
        global.done = true;
    }

    void draw() override {
        if (const Instance* table = first(kindOf<objFansTable>); table && state == 0)
            drawMarker(Way::Up, table->position() + Point{0, 24}, dir);
    }
};

/// The bear, who goes over his gun now and then.
struct objBearCheckGun : Kind<objBearCheckGun, IdleFigure> {
    static constexpr Traits traits{.sprite = sprBearCheckGun};

    void animationEnd() override {
        Base::animationEnd();
        alarm[0] = random(100, 160);
    }
};

/// Someone who only passes the time.
struct Lounger : Extends<Lounger> {
    void create() override { image_speed = 0.1; }
};

struct objTigerDrink : Kind<objTigerDrink, Lounger> {
    static constexpr Traits traits{.sprite = sprTigerDrink};
};
struct objTigerLeanTable : Kind<objTigerLeanTable, Lounger> {
    static constexpr Traits traits{.sprite = sprTigerLeanTable, .depth = -2};
};
struct objSwanRollJoint : Kind<objSwanRollJoint, Lounger> {
    static constexpr Traits traits{.sprite = sprSwanRollJoint};
};
struct objZebraIdle : Kind<objZebraIdle, Lounger> {
    static constexpr Traits traits{.sprite = sprZebraIdle};
};

/// A cable drum, on which they lay their plans.
struct objFansTable : Kind<objFansTable, objFurniture> {
    static constexpr Traits traits{.sprite = sprFansTable, .solid = true};
};

REGISTER_KINDS(objFansInCouch, objFansHQScene2, objFansHQScene4, objBearCheckGun, objTigerDrink, objTigerLeanTable,
               objSwanRollJoint, objZebraIdle, objFansTable);

} // namespace palmora
