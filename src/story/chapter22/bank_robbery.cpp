#include "assets/figures.hpp"
#include "assets/player.hpp"
#include "assets/songs.hpp"
#include "assets/sounds.hpp"
#include "combat/blood.hpp"
#include "combat/bullets.hpp"
#include "combat/launch.hpp"
#include "enemies/enemy.hpp"
#include "enemies/walking.hpp"
#include "frame/geometry.hpp"
#include "frame/globals.hpp"
#include "frame/sound.hpp"
#include "player/player.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"

// The hold-up at First Maritime. Two hired men walk in at Lev's side, stop in the middle of the hall and wait for him
// to take his hood from the bag. Then they mask up, arm themselves and run off into the bank, and the alarm sends the
// guards who are marked for it after him. The tellers put their hands up.

namespace palmora {
namespace {

constexpr double doorway = 32; ///< They wait until Lev is past the front door.
constexpr Point hallMiddle{768, 0};
constexpr double strollPace = 1.5;
constexpr double dashPace = 3;
constexpr double turnRate = 10;
constexpr double maskRate = 0.15;
constexpr double lastMaskFrame = 9;
constexpr int pauseBeforeWeapon = 20;
constexpr double weaponReach = 16;

} // namespace

/// A teller behind the counter. Once the hood is on he gets frightened, and sooner or later his hands go up. The
/// first bullet that reaches him kills him where he stands, whatever he is doing.
struct objBanker : Kind<objBanker> {
    static constexpr Traits traits{.sprite = sprBankerGiveUp, .mask = sprMask};
    enum State : int { Calm, Frightened, HandsUp };
    static constexpr double handsUpFrame = 4;

    int state = Calm;
    FIELDS(state)

    void create() override { image_speed = 0; }

    void step() override {
        if (state == Frightened && oneIn(60))
            state = HandsUp;
        if (state == HandsUp && sprite_index == sprBankerGiveUp)
            image_index = min(image_index + 0.15, handsUpFrame);
    }

    void shot(Instance& bullet) {
        if (sprite_index != sprBankerGiveUp)
            return; // A corpse already; the bullet passes through.
        sprite_index = sprBankerDead;
        scrBloodShot(position(), 2, bullet.direction);
    }
    static void collisions(Collisions<objBanker>& on) { on.touching<objBullet>(&objBanker::shot); }

    void draw() override {
        drawSprite(sprBankerLegs, image_index, position(), look());
        drawFigure(*this);
    }
};

/// What both robbers do, from the front door to the back of the bank. `wait` starts at the pause before the mask.
struct BankRobber : Extends<BankRobber, Actor> {
    enum State : int { Waiting, Strolling, Turning, Handover, Masking, Arming, Leaving, Running };

    int state = Waiting;
    int wait = 0;
    FIELDS(state, wait)

    virtual double facingInHall() const = 0;
    /// Where he drifts to on the way in: up or down, and how far.
    virtual double driftTo() const = 0;
    virtual KindId weaponKind() const = 0;
    virtual Sprite armedWalk() const = 0;
    virtual Point runsTo() const = 0;
    virtual bool hasRunOff() const = 0;

    void create() override {
        image_speed = 0;
        legindex = 0;
    }

    void step() override {
        switch (state) {
        case Waiting: waitForLev(); break;
        case Strolling: stroll(); break;
        case Turning: turnInHall(); break;
        case Handover: break;
        case Masking: putOnMask(); break;
        case Arming: fetchWeapon(); break;
        case Leaving: leave(); break;
        case Running: run(); break;
        }
    }

    void waitForLev() {
        const objPlayer* player = first<objPlayer>();
        if (!player || player->x <= doorway)
            return;
        state = Strolling;
        legindex = randomIndex(12);
    }

    void stroll() {
        if (isPlayerAt(*this, {3, 0}))
            return; // He stands right in front of us.
        if (x >= hallMiddle.x) {
            state = Turning;
            return;
        }
        x += strollPace;
        image_index += 0.1;
        legindex += 0.2;
        image_angle = 0;
        if (x <= 64)
            return;
        const double goal = driftTo();
        if (abs(y - goal) > 1e-5) {
            const double way = sign(goal - y);
            y += 0.5 * way;
            image_angle = -22.5 * way;
        }
    }

    void turnInHall() {
        image_index = 0;
        legindex = 0;
        image_angle = scrRotate(image_angle, facingInHall(), turnRate);
        if (wrap(image_angle, 360) == facingInHall())
            facedTheOther();
    }
    virtual void facedTheOther() {}

    void putOnMask() {
        if (!countDown(wait))
            return;
        sprite_index = sprRobberPutOnMask;
        image_index = min(image_index + maskRate, lastMaskFrame);
        maskingStep();
        if (image_index >= lastMaskFrame) {
            state = Arming;
            wait = pauseBeforeWeapon;
        }
    }
    virtual void maskingStep() {}

    void fetchWeapon() {
        if (wait > 0) {
            --wait;
            if (wait == 1)
                lastBreath();
            return;
        }
        sprite_index = sprRobberWalkUnarmed;
        Instance* weapon = nearest(weaponKind(), position());
        if (!weapon)
            return;
        if (distance(position(), weapon->position()) >= weaponReach) {
            const double heading = directionTo(position(), weapon->position());
            moveBy(polar(dashPace, heading));
            image_index += 0.15;
            legindex += 0.3;
            image_angle = heading;
            return;
        }
        weapon->destroy();
        sound_play(sndPickUpWeapon);
        sprite_index = armedWalk();
        state = Leaving;
    }
    virtual void lastBreath() {}

    void leave() {
        scrGoToExactSpeed(*this, runsTo(), dashPace);
        solid = false;
        state = Running;
        armed();
    }
    virtual void armed() {}

    void run() {
        image_index += 0.15;
        legindex += 0.3;
        image_angle = direction; // On a path his speed reads 0, and his direction is the path's.
        runningStep();
        if (hasRunOff())
            destroy();
    }
    virtual void runningStep() {}

    void draw() override { drawFigureOnLegs(*this, sprEMafiaLegs, legindex, image_angle); }
};

/// The robber who takes the submachine gun and makes for the back room.
struct objRobber : Kind<objRobber, BankRobber> {
    static constexpr Traits traits{.sprite = sprEMafiaWalkUnarmed, .mask = sprMask, .solid = true};
    static constexpr Point backRoom{1215, 112};

    void create() override {
        Base::create();
        wait = 40;
    }

    double facingInHall() const override { return 90; }
    double driftTo() const override { return y < 368 ? 368 : y.get(); }
    KindId weaponKind() const override { return kindOf<objUzi>; }
    Sprite armedWalk() const override { return sprRobberWalkUzi; }
    Point runsTo() const override { return backRoom; }
    bool hasRunOff() const override { return x == backRoom.x; }
};

/// The robber who carries the guns in, hands Lev his hood, and takes the shotgun upstairs. His run gives the alarm.
struct objRobberBag : Kind<objRobberBag, BankRobber> {
    static constexpr Traits traits{.sprite = sprRobberWalkBag, .mask = sprMask, .solid = true};
    static constexpr Point stairs{864, 0};
    static constexpr Point handOffset{0, 8}; ///< Lev takes the hood from just below him.

    bool chase = false; ///< The alarm has been given.
    FIELDS(chase)       // His arrow's phase is the `dir` that every actor has.

    void create() override {
        Base::create();
        wait = 30;
    }

    double facingInHall() const override { return 270; }
    double driftTo() const override { return y > 304 ? 304 : y.get(); }
    KindId weaponKind() const override { return kindOf<objShotgun>; }
    Sprite armedWalk() const override { return sprRobberWalkShotgun; }
    Point runsTo() const override { return stairs; }
    bool hasRunOff() const override { return y == stairs.y; }

    void facedTheOther() override { state = Handover; }

    void keyPressed(Key key) override {
        if (key != Key::MouseLeft || state != Handover || !isPlayerAt(*this, handOffset))
            return;
        handOver();
    }

    void handOver() {
        takePose(*this, sprEMafiaWalkUnarmed);
        Instance& bag = launch(kindOf<objWeaponBag>, position() + Point{-6, 6}, 225, 3);
        bag.friction = 0.2;
        state = Masking;
        for (objRobber& partner : all<objRobber>())
            partner.state = Masking;
        scrStopSong();
        sound_play(sndLevelComplete);
        if (objPlayer* son = first<objPlayer>()) {
            son->setControlled(false);
            son->dir = directionTo(son->position(), position());
            son->sprite_index = sprSonPutOnMask;
            son->image_index = 0;
        }
    }

    void maskingStep() override {
        for (objBanker& teller : all<objBanker>())
            teller.state = std::max(teller.state, 1);
    }

    void lastBreath() override { scrPlaySong(musRobbery); }

    void armed() override {
        if (objPlayer* son = first<objPlayer>()) {
            son->alarm[objPlayer::arrivalTimer] = 1; // The floor is saved in the next step.
            son->style = SonStyle::Hood;
        }
        global.style = SonStyle::Hood;
    }

    /// The son goes free once the other robber holds his gun, or once there is no other robber left to wait for.
    void runningStep() override {
        if (chase)
            return;
        const objRobber* partner = first<objRobber>();
        if (partner && partner->sprite_index != sprRobberWalkUzi)
            return;
        chase = true;
        giveAlarm();
    }

    static void giveAlarm() {
        releasePlayer();
        const Point lev = playerPosition();
        for (objEnemy& enemy : all<objEnemy>())
            if (enemy.go)
                scrChase(enemy, lev);
    }

    void draw() override {
        Base::draw();
        if (state == Handover)
            drawMarker(Way::Up, position() + Point{0, 16}, dir);
    }
};

REGISTER_KINDS(objBanker, objRobber, objRobberBag);

} // namespace palmora
