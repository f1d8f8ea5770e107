// Enemies caught off guard. Each keeps his pose until he sees the player, and then gives way to an ordinary enemy.

#include "assets/figures.hpp"
#include "combat/launch.hpp"
#include "enemies/belongings.hpp"
#include "enemies/drawing.hpp"
#include "enemies/pursuit.hpp"
#include "enemies/weapons.hpp"

namespace palmora {

namespace {

constexpr double poseSpeed = 0.15;

struct Pose {
    Sprite sprite;
    KindId becomes;
    Sprite weapon = {};     ///< None: whichever gun the new kind draws.
    int ammo = 0;           ///< In the weapon that he drops if he dies like this.
    bool startsOff = false; ///< He sets out at a run.
    double firstSpeed = poseSpeed;
    double laterSpeed = poseSpeed;
    double shortestPause = 0, longestPause = 0; ///< Between two runs of the animation. Without one it loops.
};

constexpr Pose knifeTricks{.sprite = sprEGangIdleKnife,
                           .becomes = kindOf<objEGangMeleeRandom>,
                           .weapon = sprEGangWalkKnife,
                           .laterSpeed = 0.3,
                           .longestPause = 240};
constexpr Pose gangPipe{sprEGangIdlePipe, kindOf<objEGangMeleeRandom>, sprEGangWalkPipe};
constexpr Pose countingMoney{sprEGangIdleMoney, kindOf<objEGangRandom>};
constexpr Pose smoking{.sprite = sprEGangIdleSmoke,
                       .becomes = kindOf<objEGangRandom>,
                       .firstSpeed = 0.1,
                       .laterSpeed = 0.1,
                       .shortestPause = 120,
                       .longestPause = 220};
constexpr Pose onThePhone{.sprite = sprEMafiaIdlePhoneSilencer,
                          .becomes = kindOf<objEMafiaStatic>,
                          .weapon = sprEMafiaWalkSilencer,
                          .ammo = 12,
                          .startsOff = true,
                          .longestPause = 240};
constexpr Pose cartelPipe{sprColombianIdlePipe, kindOf<objColombianMeleeRandom>, sprColombianWalkPipe};

constexpr Pose inPoncho(Sprite sprite) {
    return {.sprite = sprite,
            .becomes = kindOf<objSoldierRandom>,
            .weapon = sprSoldierWalkKalashnikov,
            .ammo = 30,
            .startsOff = true,
            .longestPause = 240};
}
constexpr Pose ponchoSmoking = inPoncho(sprSoldierIdlePonchoSmoke);
constexpr Pose ponchoWaiting = inPoncho(sprSoldierIdleRain);

void springUp(objEnemy& idler, const Pose& pose) {
    objEnemy& fighter = *spawn(pose.becomes, idler.position()).as<objEnemy>();
    fighter.direction = idler.direction;
    fighter.angle = idler.direction;
    fighter.alert = Alert::Attacking;
    if (pose.weapon) {
        fighter.sprite_index = pose.weapon;
        scrGetAmmo(fighter);
    }
    if (pose.startsOff)
        fighter.speed = 2;

    Instance* left = leaveBelongings(idler);
    if (left && left->is<objPoncho>()) {
        left->setMotion(idler.direction - 180, 2);
        left->friction = 0.2;
    }
    idler.destroy();
}

void lookOut(objEnemy& idler, const Pose& pose) {
    const Instance* player = first(kindOf<objPlayer>);
    if (!player)
        return;
    idler.seen = idler.lookAt(player->position(), stareStep);
    if (idler.seen != Sight::Hidden)
        springUp(idler, pose);
}

} // namespace

template <class Parent, const Pose& pose>
struct Idler : Parent {
    using This = Idler;
    using Base = Parent;

    double wait = 0; ///< Until his next look.
    FIELDS(wait)

    void create() override {
        Parent::create();
        this->sprite_index = pose.sprite;
        this->image_speed = pose.firstSpeed;
        this->ammo = pose.ammo;
        wait = random(lookInterval);
    }
    void timer(int) override { this->image_speed = pose.laterSpeed; }
    void step() override {
        if (!hasRunOut(wait))
            return;
        wait = lookInterval;
        lookOut(*this, pose);
    }
    void animationEnd() override {
        if (pose.longestPause == 0)
            return;
        this->image_speed = 0;
        this->alarm[0] = max(1, random(pose.shortestPause, pose.longestPause));
    }
    void draw() override { drawBody(*this, this->direction); }
};

/// A gang member who toys with his knife.
struct objEGangIdleKnife : Kind<objEGangIdleKnife, Idler<objEGang, knifeTricks>> {};
/// A gang member who leans on a pipe.
struct objEGangIdlePipe : Kind<objEGangIdlePipe, Idler<objEGang, gangPipe>> {};
/// A gang member who counts the takings, and leaves the bag behind.
struct objEGangIdleMoney : Kind<objEGangIdleMoney, Idler<objEGang, countingMoney>> {};
/// A cartel man with a pipe.
struct objColombianIdlePipe : Kind<objColombianIdlePipe, Idler<objColombian, cartelPipe>> {};
/// A soldier who smokes under his poncho, and throws it off to fight.
struct objSoldierIdlePonchoSmoke : Kind<objSoldierIdlePonchoSmoke, Idler<objSoldier, ponchoSmoking>> {};
/// A soldier who waits out the rain in his.
struct objSoldierIdleRain : Kind<objSoldierIdleRain, Idler<objSoldier, ponchoWaiting>> {};

/// A gang member on a cigarette break.
struct objEGangIdleSmoke : Kind<objEGangIdleSmoke, Idler<objEGang, smoking>> {
    void animationEnd() override {
        Base::animationEnd();
        launch(kindOf<objSmokeExhale>, position() + polar(4, direction), direction, 0.25);
    }
};

/// A mobster on the telephone, who now and then stops to listen.
struct objEMafiaIdlePhoneSilencer : Kind<objEMafiaIdlePhoneSilencer, Idler<objEMafia, onThePhone>> {
    void create() override {
        Base::create();
        alarm[0] = random(100, 200);
    }
    void timer(int) override {
        image_speed = image_speed > 0 ? 0 : poseSpeed;
        if (image_speed == 0)
            alarm[0] = random(100, 200);
    }
};

REGISTER_KINDS(objEGangIdleKnife, objEGangIdlePipe, objEGangIdleMoney, objEGangIdleSmoke, objEMafiaIdlePhoneSilencer,
               objColombianIdlePipe, objSoldierIdlePonchoSmoke, objSoldierIdleRain);

} // namespace palmora
