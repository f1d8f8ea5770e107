#include "assets/chapter15.hpp"
#include "assets/figures.hpp"
#include "assets/player.hpp"
#include "assets/songs.hpp"
#include "assets/sounds.hpp"
#include "combat/blood.hpp"
#include "combat/launch.hpp"
#include "frame/camera.hpp"
#include "frame/effector.hpp"
#include "frame/geometry.hpp"
#include "frame/sound.hpp"
#include "frame/walls.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"

// Mr. Voss's office at the Lodge. The repo man sits across the desk to be paid; Voss steps out, comes back with a
// pistol and shoots him where he sits. While Voss is out, the repo man can pocket the disk on the desk.

namespace palmora {
namespace {

constexpr double turnRate = 10;
constexpr double pace = 2;
constexpr double walkStride = 0.15;
constexpr double legStride = 0.3;
constexpr double farLeft = 96;     ///< Where the pistol is kept.
constexpr double underChair = 464; ///< Where he stops to shoot, straight below the seated repo man.
constexpr double reachLimit = 270; ///< While he is further left than this, the disk can be taken.
constexpr double raised = 4;
constexpr double raiseRate = 0.2;
constexpr double fireRate = 0.25;
constexpr double bulletSpeed = 12;
constexpr double muzzleHeight = 16;
constexpr double cutStretch = 14.5; ///< Taken off the fade as well as its own 15: a cut to black after the shot.
constexpr int firstWait = 60;
constexpr int longWait = 100;
constexpr int firstTalkEnd = 3;
constexpr int messages = 5;

constexpr double grabbedDisk = 6;
constexpr double dyingRate = 0.15;
constexpr double slumped = 15;

} // namespace

/// The swivel chair across Voss's desk.
struct objCobraChair : Kind<objCobraChair, objFurniture> {
    static constexpr Traits traits{.sprite = sprCobraChair, .depth = 2, .solid = true};
};

/// A floppy disk on Voss's desk, with the Lodge's accounts on it.
struct objFloppy : Kind<objFloppy, objDecoration> {
    static constexpr Traits traits{.sprite = sprFloppy, .depth = 0};
};

namespace {

Point chairPosition() {
    const Instance* chair = first<objCobraChair>();
    return chair ? chair->position() : Point{underChair, 0};
}

} // namespace

/// Mr. Voss at his desk, who pays the repo man what the Lodge thinks he is owed.
struct obj50Manager : Kind<obj50Manager> {
    static constexpr Traits traits{.sprite = spr50ManagerWalkUnarmed, .mask = sprMask, .depth = 0};

    enum class State { FirstTalk, WalkingOut, Away, SecondTalk, Aiming, Firing, Lowering, Cut };

    State state = State::FirstTalk;
    int wait = firstWait;
    int message = 0;
    double legindex = 0;
    FIELDS(state, wait, message, legindex)

    void create() override {
        image_speed = 0;
        image_angle = 90;
        scrCenterOn(framingPoint());
    }

    /// Beside him, halfway up to the chair.
    Point framingPoint() const { return {x + 40, (y + chairPosition().y) / 2}; }

    void step() override {
        switch (state) {
        case State::FirstTalk: firstTalk(); break;
        case State::WalkingOut: walkOut(); break;
        case State::Away: comeBack(); break;
        case State::SecondTalk: secondTalk(); break;
        case State::Aiming: aim(); break;
        case State::Firing: fire(); break;
        case State::Lowering: lower(); break;
        case State::Cut: cut(); break;
        }
    }

    void stride() {
        image_index += walkStride;
        legindex += legStride;
    }

    void firstTalk() {
        if (!countDown(wait))
            return;
        if (talkThrough(*this, message, firstTalkEnd))
            state = State::WalkingOut;
    }

    void walkOut() {
        if (isTalking())
            return;
        if (image_angle != 180) {
            image_angle = scrRotate(image_angle, 180, turnRate);
            return;
        }
        if (x > farLeft) {
            x -= pace;
            stride();
            scrCameraPan(*this, position());
            return;
        }
        state = State::Away;
        wait = longWait;
    }

    void comeBack() {
        if (!countDown(wait)) {
            scrCameraPan(*this, chairPosition());
            return;
        }
        if (sprite_index == spr50ManagerWalkUnarmed) {
            image_angle = 0;
            sprite_index = spr50ManagerWalkGun;
        }
        if (x < underChair) {
            scrCameraPan(*this, chairPosition());
            x = min(x + pace, underChair);
            stride();
            return;
        }
        image_index = legindex = 0;
        scrCameraPan(*this, framingPoint());
        if (turnTo(*this, 90, turnRate))
            state = State::SecondTalk;
    }

    void secondTalk() {
        scrCameraPan(*this, framingPoint());
        if (talkThrough(*this, message, messages)) {
            state = State::Aiming;
            takePose(*this, spr50ManagerAimGun);
        }
    }

    void aim() {
        if (!playTo(*this, raised, raiseRate))
            return;
        takePose(*this, spr50ManagerAttackGun);
        sound_play(snd9mm);
        state = State::Firing;
    }

    void fire() {
        if (image_index == 0) {
            Instance& bullet = launchFacing(kindOf<objEBullet>, position() - Point{0, muzzleHeight}, 90, bulletSpeed);
            bullet.image_angle = 90;
        }
        if (!playTo(*this, 1, fireRate))
            return;
        sprite_index = spr50ManagerAimGun;
        image_index = raised;
        wait = longWait;
        state = State::Lowering;
    }

    void lower() {
        if (!countDown(wait) || !playTo(*this, 0, raiseRate))
            return;
        requestRoom(rmCamp3Night, musActCard);
        state = State::Cut;
        cut();
    }

    void cut() { slowFadeOut(-cutStretch); }

    void draw() override { drawFigureOnLegs(*this, sprCopLegs, legindex, image_angle); }
};

/// The repo man in the chair across the desk.
struct objCobraSitChair : Kind<objCobraSitChair> {
    static constexpr Traits traits{.sprite = sprCobraFloppy, .depth = 1};

    void create() override { image_speed = 0; }

    void keyPressed(Key key) override {
        if (!isOneOf(key, Key::MouseLeft, Key::MouseRight) || !exists<objFloppy>())
            return;
        const obj50Manager* voss = first<obj50Manager>();
        if (voss && voss->state == obj50Manager::State::Away && voss->x < reachLimit)
            image_speed = 0.25;
    }

    void step() override {
        if (sprite_index == sprCobraDieChair) {
            playTo(*this, slumped, dyingRate);
        } else if (sprite_index == sprCobraFloppy && above(image_index, grabbedDisk)) {
            for (objFloppy& disk : all<objFloppy>()) {
                sound_play(sndPickUpWeapon);
                disk.destroy();
            }
        }
    }

    void animationEnd() override { image_speed = 0; }

    void shot(Instance&) {
        for (int i = 0; i < 3; ++i)
            scrMeleeBlood(position());
        if (sprite_index == sprCobraFloppy)
            image_index = 0;
        sprite_index = sprCobraDieChair;
        image_speed = 0;
    }
    static void collisions(Collisions<objCobraSitChair>& on) { on.touching<objEBullet>(&objCobraSitChair::shot); }

    void draw() override { drawSelf(); }
};

REGISTER_KINDS(objCobraChair, objFloppy, obj50Manager, objCobraSitChair);

} // namespace palmora
