// The gate of Lev's trip: the mob's stash room at the top of the stairs. Once the shot man has crawled off, Lev is
// walked up to the table, the drinkers there die in a flash, and the gate opens its mouth on the phone's panel and
// swallows the money, the light and Lev himself on the way to the zebras.

#include "assets/chapter25.hpp"
#include "assets/chapter7.hpp"
#include "assets/combat.hpp"
#include "assets/figures.hpp"
#include "assets/player.hpp"
#include "assets/portraits.hpp"
#include "assets/scenery.hpp"
#include "combat/blood.hpp"
#include "frame/camera.hpp"
#include "frame/effector.hpp"
#include "frame/sound.hpp"
#include "player/player.hpp"
#include "runtime/room.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"
#include "world/speed_line.hpp"

#include <algorithm>

namespace palmora {
namespace {

/// One step of being drawn toward a point: the pull is added to the motion, and the speed is held to `top`.
void pullToward(Instance& thing, Point target, double pull, double top) {
    const Point pulled = thing.velocity() + polar(pull, directionTo(thing.position(), target));
    thing.setMotion(directionTo({0, 0}, pulled), min(distance({0, 0}, pulled), top));
}

/// A point of the view, given as fractions of its size.
Point inView(double across, double down) {
    return view.corner() + Point{view.width * across, view.height * down};
}

/// Where everything that the gate swallows is going, and the line past which it is gone, both near the view's right.
double swallowedPast() {
    return view.corner().x + view.width - 66;
}

} // namespace

/// A bill on the floor of the stash room. It lies where it fell until the gate draws it in.
struct objMoney : Kind<objMoney> {
    static constexpr Traits traits{.sprite = sprMoney, .depth = 20};

    void create() override { image_speed = 0; }
};

/// The table where the mob counts the trip's money, with its bags and bottles. The camera looks at it as the drinkers
/// die.
struct objSonStashTable : Kind<objSonStashTable> {
    static constexpr Traits traits{.sprite = sprSonStashTable, .depth = 2, .solid = true};

    void create() override { image_speed = 0; }
    void draw() override { drawSpriteWithShadow(sprite_index, image_index, position(), look()); }
};

/// The men drinking at the stash table. They only lift the bottle when the gate scene says so; at the bottom of it
/// (frame 18) they die.
struct objMafiaDrinkLSD : Kind<objMafiaDrinkLSD> {
    static constexpr Traits traits{.sprite = sprMafiaDrinkLSD, .depth = 0};

    void create() override { image_speed = 0; }
    void draw() override { drawFigure(*this); }
};

/// The one at the table with the bag of the drug, who drinks last. His last swallow ends them all.
struct objMafiaDrinkBagLSD : Kind<objMafiaDrinkBagLSD> {
    static constexpr Traits traits{.sprite = sprMafiaDrinkBagLSD, .depth = 0};

    void create() override { image_speed = 0; }
    void draw() override { drawFigure(*this); }
};

/// Lev, dragged across the view into the phone's panel: he falls, is pulled along on his back, and is snatched away.
struct objSonSuckedIn : Kind<objSonSuckedIn> {
    static constexpr Traits traits{.sprite = sprSonDragged1, .depth = -5};
    static constexpr double fallRate = 0.5;
    static constexpr double fallen = 5;
    static constexpr double slideRate = 0.2;
    static constexpr int slideSteps = 80;
    static constexpr double snatchRate = 0.15;
    static constexpr double snatchLoopEnd = 5;
    static constexpr double snatchLoopStart = 3;
    static constexpr double swallowedWithin = 8;

    int wait = 0;
    FIELDS(wait)

    void create() override {
        image_speed = 0;
        image_angle = 180;
    }

    void step() override {
        if (sprite_index == sprSonDragged1)
            fall();
        else if (sprite_index == sprSonDragged2)
            slide();
        else
            snatch();
    }

private:
    static Point mouth() { return inView(1, 0.65) - Point{104, 0}; }

    void fall() {
        image_index = min(image_index + fallRate, fallen);
        if (atLeast(image_index, fallen)) {
            takePose(*this, sprSonDragged2);
            image_speed = slideRate;
            wait = slideSteps;
        }
    }

    void slide() {
        hspeed = 1;
        pullToward(*this, mouth(), 0.1, 0.5);
        image_angle = direction - 180;
        if (countDown(wait))
            takePose(*this, sprSonDragged3);
    }

    void snatch() {
        pullToward(*this, mouth(), 0.2, 4);
        image_index += snatchRate;
        if (atLeast(image_index, snatchLoopEnd))
            image_index = snatchLoopStart;
        // Past the panel's edge he is gone; so he is at its mouth, which he would otherwise circle for good when the
        // pull caught him close to it.
        if (x > view.corner().x + view.width - 76 || distance(position(), mouth()) < swallowedWithin)
            destroy();
    }
};

/// The director of the stash room. It walks Lev up to the table once the shot man is gone, has the drinkers die, lets
/// the gate speak and swallow, and then takes the game on to the zebras with the music left as it was.
struct objLSDGateScene : Kind<objLSDGateScene> {
    enum Stage : int { WalkingUp, Drinking, Waiting, Swallowing, Leaving };
    static constexpr double gateLine = 352; ///< Lev's y must be less than this.
    static constexpr double atTheTable = 304;
    static constexpr double pace = 2;
    static constexpr double stride = 0.15;
    static constexpr double legStride = 0.25;
    static constexpr double drinkRate = 0.15;
    static constexpr double bottomOfTheBottle = 18;
    static constexpr int shellsSpent = 4;
    static constexpr int beforeTheGate = 100;
    static constexpr int beforeTheSuction = 60;
    static constexpr double fadeRate = 0.005;
    static constexpr double shakeRate = 0.05;
    static constexpr double hardestShake = 4;

    int state = WalkingUp;
    int wait = 0;
    double shake = 0;
    double vol = 1;
    FIELDS(state, wait, shake, vol)

    void step() override {
        switch (state) {
        case WalkingUp: return walkUp();
        case Drinking: return drink();
        case Waiting: return waitForTheGate();
        case Swallowing: return swallow();
        default: return leave();
        }
    }

private:
    void walkUp() {
        objPlayer* lev = livingPlayer();
        if (!lev || !(lev->y < gateLine))
            return;
        lockPlayerFacing(90);
        scrCameraPan(*this, lev->position());
        if (lev->y > atTheTable) {
            lev->y -= pace;
            lev->legindex += legStride;
            lev->image_index += stride;
        } else if (!exists(kindOf<objMafiaSlither>)) {
            state = Drinking;
        }
    }

    void drink() {
        if (const Instance* table = first(kindOf<objSonStashTable>))
            scrCameraPan(*this, table->position());
        for (const KindId kind : {kindOf<objMafiaDrinkLSD>, kindOf<objMafiaDrinkBagLSD>})
            for (Instance& drinker : all(kind))
                drinker.image_index = min(drinker.image_index + drinkRate, bottomOfTheBottle);
        // Without the man with the bag there is nobody to wait for.
        const Instance* lastToDrink = first(kindOf<objMafiaDrinkBagLSD>);
        if (lastToDrink && below(lastToDrink->image_index, bottomOfTheBottle))
            return;
        for (const KindId kind : {kindOf<objMafiaDrinkLSD>, kindOf<objMafiaDrinkBagLSD>})
            for (Instance& drinker : all(kind))
                dieAtTheTable(drinker);
        flashWhite();
        destroyAll(kindOf<objShotgun>);
        if (objPlayer* lev = livingPlayer()) {
            lev->sprite_index = sprSonWalkShotgun;
            lev->ammo = std::max(lev->ammo - shellsSpent, 0);
        }
        state = Waiting;
        wait = beforeTheGate;
    }

    static void dieAtTheTable(Instance& drinker) {
        Instance& body = spawn(kindOf<objDeadBody>, drinker.position());
        body.image_angle = random(360);
        body.sprite_index = sprEMafiaDeadShotgun;
        body.image_index = randomIndex(frameCount(sprEMafiaDeadShotgun));
        scrMeleeBlood(drinker.position());
        scrMeleeBlood(drinker.position());
        drinker.destroy();
    }

    void waitForTheGate() {
        if (!countDown(wait))
            return;
        scrGetMessage(*this, 0);
        state = Swallowing;
        wait = beforeTheSuction;
    }

    void swallow() {
        const objEffector* controller = effector();
        if (!controller || controller->sprite != sprFaceSonGate)
            return;
        fadeSong(vol, fadeRate);
        objPlayer* lev = livingPlayer();
        if (lev)
            scrCameraPan(*this, lev->position() + Point{32, 0});
        if (!countDown(wait))
            return;
        shakeHarder();
        if (oneIn(5))
            addSpeedLine();
        drawInTheLight();
        drawInTheMoney();
        if (lev) {
            lev->visible = false;
            if (!exists(kindOf<objSonSuckedIn>))
                spawn(kindOf<objSonSuckedIn>, lev->position());
        }
        if (!exists(kindOf<objMoney>))
            state = Leaving;
    }

    void shakeHarder() {
        shake = min(shake + shakeRate, hardestShake);
        global.shake = shake;
    }

    static void addSpeedLine() {
        const Point at =
            view.corner() + Point{view.width * random(0.6), view.height * 0.25 + random(view.height * 0.5)};
        auto& line = dynamic_cast<objSpeedLine&>(spawn(kindOf<objSpeedLine>, at));
        line.direction = 0;
        line.speed = 3;
        line.myy = -8 + random(16);
        line.sprite_index = sprSpeedLine;
        line.visible = false;
    }

    static void drawInTheLight() {
        for (Instance& thing : all(kindOf<objSpeedLine>)) {
            auto& line = dynamic_cast<objSpeedLine&>(thing);
            pullToward(line, {swallowedPast(), inView(0, 0.7).y + line.myy}, 0.25, 12);
            if (line.x > swallowedPast())
                line.destroy();
        }
    }

    static void drawInTheMoney() {
        const Point into = inView(1, 0.65) - Point{54, 0};
        for (Instance& bill : all(kindOf<objMoney>)) {
            if (bill.speed == 0) {
                if (!oneIn(10))
                    continue;
                bill.setMotion(directionTo(bill.position(), into), 0.1);
                bill.visible = false;
                bill.sprite_index = sprMoney1;
                bill.image_speed = 0.1 + random(0.1);
            }
            pullToward(bill, into, 0.15, 4);
            if (bill.x > swallowedPast())
                bill.destroy();
        }
    }

    void leave() {
        shakeHarder();
        if (!exists(kindOf<objSonSuckedIn>) && !isLeavingRoom())
            requestRoom(rmZebraBoss);
    }
};

REGISTER_KINDS(objMoney, objSonStashTable, objMafiaDrinkLSD, objMafiaDrinkBagLSD, objSonSuckedIn, objLSDGateScene);

} // namespace palmora
