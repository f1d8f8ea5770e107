// Lev's flat on the night of the trip: the call, the four pills, the sink that will not stop running, and Osip, who
// comes through the wall and leaves him a shotgun.

#include "assets/chapter25.hpp"
#include "assets/combat.hpp"
#include "assets/figures.hpp"
#include "assets/frame.hpp"
#include "assets/props.hpp"
#include "assets/songs.hpp"
#include "assets/sounds.hpp"
#include "combat/blood.hpp"
#include "frame/camera.hpp"
#include "frame/effector.hpp"
#include "frame/sound.hpp"
#include "player/player.hpp"
#include "runtime/audio.hpp"
#include "runtime/input.hpp"
#include "runtime/room.hpp"
#include "runtime/snapshot.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"
#include "world/breakage.hpp"

namespace palmora {
namespace {

/// The layer of the room that only the trip shows: the pill hides it, and the mafioso's shotgun brings it back.
constexpr double tripLayer = 3;
constexpr double maxShake = 8;
constexpr double volumePerShake = 0.08;
constexpr Point getsUpAt{352, 372};
constexpr Point atTheTap{365, 258};

void shakeAndHold(double shake, Point centre) {
    scrSongVolume(1 - shake * volumePerShake);
    global.shake = shake;
    scrCenterOn(centre);
}

} // namespace

/// The basin in Lev's bathroom. The pill scene switches it on; a click from under it has him open the tap, and it runs
/// until it overflows. It decides, each time the room starts, whether the trip's layer shows.
struct objLSDSink : Kind<objLSDSink> {
    static constexpr Traits traits{.sprite = sprLSDSink, .depth = 2, .solid = true};
    static constexpr Point underIt{0, 8};
    static constexpr int running = 30;
    static constexpr double flowRate = 0.15;
    static constexpr double unstick = 16;

    bool on = false;
    int wait = 0;
    double dir = 0;
    FIELDS(on, wait, dir)

    void create() override { image_speed = 0; }

    void roomStart() override {
        if (!exists<objLSDShotgun>())
            showTiles(tripLayer, true);
    }

    void keyPressed(Key key) override {
        objPlayer* son = livingPlayer();
        if (key != Key::MouseLeft || !on || !son || !isPlayerAt(*this, underIt))
            return;
        on = false;
        wait = running;
        son->active = son->aimon = false;
        son->dir = 90;
        takePose(*son, sprSonTurnOnWater);
        son->legindex = 0;
        son->moveTo(atTheTap);
    }

    void step() override {
        if (sprite_index != sprLSDSink || !above(image_index, 0))
            return;
        if (wait == 0)
            return overflow();
        --wait;
        image_index += flowRate;
        if (atLeast(image_index, 4))
            image_index -= 3;
    }

    void draw() override {
        if (sprite_index == sprLSDSinkOverflowing)
            drawSprite(sprLSDSinkWater, 0, position(), {image_xscale, image_yscale, image_angle, image_blend, 0.5});
        drawSpriteWithShadow(sprite_index, image_index, position(), look());
        if (!on)
            return;
        drawSprite(sprArrow, 1, position() + Point{0, 18 + 2 * dcos(dir)});
        dir += 4;
    }

private:
    void overflow() {
        sound_play(sndLSDBell3);
        sprite_index = sprLSDSinkOverflowing;
        image_index = 0;
        image_speed = flowRate;
        flashWhite();
        if (objPlayer* son = livingPlayer()) {
            son->sprite_index = sprSonWalkUnarmed;
            son->moveOutOfSolid(270, unstick);
        }
    }
};

/// Lev's couch: frame 1 is the same couch as the trip sees it. Its `dir` bobs the arrow over it.
struct objSonCouchLSD : Kind<objSonCouchLSD> {
    static constexpr Traits traits{.sprite = sprSonCouchLSD, .depth = 2, .solid = true};

    double dir = 0;
    FIELDS(dir)

    void create() override { image_speed = 0; }
};

/// The low table before the couch, with the pills on it; frame 1 after the last of them.
struct objSonTableLSD : Kind<objSonTableLSD> {
    static constexpr Traits traits{.sprite = sprSonTableLSD, .depth = 2, .solid = true};

    void create() override { image_speed = 0; }
};

/// Osip, on his own phone by the window, while Lev talks on his.
struct objMafiaStand : Kind<objMafiaStand, objNPC> {
    static constexpr Traits traits{.sprite = sprMafiaIdlePhone, .depth = 0};

    void create() override { image_speed = 0.1; }
    void draw() override { drawFigure(*this); }
};

/// Lev on his couch. He takes the call, throws the phone away and takes a pill for each press, four in all; the last
/// one gets him up into the trip as the playable son.
struct objSonTakeLSD : Kind<objSonTakeLSD> {
    static constexpr Traits traits{.sprite = sprSonOnPhoneLSD, .depth = 1};
    static constexpr double phoneRate = 0.15;
    static constexpr double phoneLeaves = 2;
    static constexpr double phoneDown = 5;
    static constexpr double getUpRate = 0.15;
    static constexpr double onHisFeet = 6;
    static constexpr double swallowing = 0.15;
    static constexpr double shakeRate = 0.025;
    static constexpr int lastPill = 4;
    static constexpr int pillWait = 100;

    int wait = 60;
    bool talked = false;
    int pills = 0;
    double shake = 0;
    double myx = 0, myy = 0;
    FIELDS(wait, talked, pills, shake, myx, myy)

    void create() override {
        image_speed = 0;
        showTiles(tripLayer, false);
    }

    void step() override {
        panCamera();
        if (sprite_index == sprSonOnPhoneLSD)
            onThePhone();
        else
            afterTheCall();
        if (sprite_index == sprSonTakePillLSD)
            freakOut();
    }

    void keyPressed(Key key) override {
        const bool mouse = key == Key::MouseLeft || key == Key::MouseRight;
        if ((mouse && global.xbox) || (!mouse && key != Key::Z))
            return;
        if (wait != 0 || sprite_index != sprSonTakePillLSD || image_speed != 0 || isTalking())
            return;
        wait = pillWait;
        image_speed = swallowing;
        ++pills;
    }

    void animationEnd() override {
        if (sprite_index != sprSonTakePillLSD)
            return;
        image_speed = 0;
        image_index = 0;
        if (pills == 2)
            scrGetMessage(*this, 1);
        if (pills == lastPill)
            intoTheTrip();
    }

    void draw() override {
        drawSpriteWithShadow(sprite_index, image_index, position(), look());
        objSonCouchLSD* couch = first<objSonCouchLSD>();
        if (!couch || wait != 0 || pills >= lastPill || image_speed != 0 || isTalking())
            return;
        drawSprite(sprArrow, 3, couch->position() + Point{0, 4 * dcos(couch->dir)});
        couch->dir += 4;
    }

private:
    void panCamera() {
        if (isTalking()) {
            if (const Instance* osip = first<objMafiaStand>())
                scrCameraPan(*this, osip->position());
        } else {
            scrCameraPan(*this, position());
        }
    }

    void onThePhone() {
        if (!countDown(wait))
            return;
        if (!talked) {
            talked = true;
            scrGetMessage(*this, 0);
            return;
        }
        if (isTalking())
            return;
        const double before = image_index;
        image_index = min(image_index + phoneRate, phoneDown);
        if (atMost(before, phoneLeaves) && above(image_index, phoneLeaves)) {
            Instance& phone = spawn(kindOf<objCellPhone>, position() + Point{-8, -16});
            phone.direction = 88 + random(4);
            phone.speed = 4;
            sound_play(sndThrow);
        }
        if (atLeast(image_index, phoneDown)) {
            takePose(*this, sprSonTakePillLSD);
            wait = pillWait;
        }
    }

    void afterTheCall() {
        if (!countDown(wait) || sprite_index != sprSonGetUpLSD)
            return;
        image_index = min(image_index + getUpRate, onHisFeet);
        if (atLeast(image_index, onHisFeet))
            getUp();
    }

    void freakOut() {
        if (pills < lastPill) {
            myx = view.centre().x;
            myy = view.centre().y;
            return;
        }
        if (shake == 0)
            sound_play(sndLSDFreak);
        shake = min(shake + shakeRate, maxShake);
        shakeAndHold(shake, {myx, myy});
    }

    void intoTheTrip() {
        sound_play(sndLSDBell);
        stopAudio(sndLSDFreak);
        scrSongVolume(1);
        global.shake = shake = 0;
        flashWhite();
        spawn(kindOf<objLSD>, {0, 0});
        takePose(*this, sprSonGetUpLSD);
        for (Instance& furniture : all(kindOf<objSonCouchLSD>))
            furniture.image_index = 1;
        for (Instance& furniture : all(kindOf<objSonTableLSD>))
            furniture.image_index = 1;
        destroyAll<objNPC>();
        wait = pillWait;
    }

    void getUp() {
        sound_play(sndLSDBell2);
        flashWhite();
        global.style = SonStyle::Trip;
        spawn(kindOf<objSon>, getsUpAt);
        for (Instance& sink : all(kindOf<objLSDSink>))
            static_cast<objLSDSink&>(sink).on = true;
        destroy();
    }
};

/// A shotgun that lies about the flat until Osip has been; while one is left, the trip has not yet begun for real.
struct objLSDShotgun : Kind<objLSDShotgun> {
    static constexpr Traits traits{.sprite = sprShotgun, .depth = 3};

    void create() override {
        if (!isRestoring())
            image_angle = random(-10, 10);
    }
    void draw() override { drawSpriteWithShadow(sprite_index, image_index, position(), look()); }
};

/// Osip, come through the bathroom wall. He walks up to Lev, looks at him, and comes apart while the picture shakes;
/// when he is gone Lev holds the shotgun, the screens lie smashed and the animals have left the flat.
struct objMafiaFlip : Kind<objMafiaFlip> {
    static constexpr Traits traits{.sprite = sprEMafiaWalkUnarmed, .depth = 0};
    static constexpr double popIn = 1.5;
    static constexpr double shrink = 0.05;
    static constexpr double keepsAway = 44;
    static constexpr double pace = 2;
    static constexpr double stride = 0.15;
    static constexpr double turnRate = 5;
    static constexpr int freakOutSteps = 250;
    static constexpr int shakingSteps = 100;
    static constexpr double shakeRate = 0.1;
    static constexpr int shells = 5;
    static constexpr int shards = 12;

    enum Stage : int { Approach, FreakOut, Finished };

    bool on = false;
    int state = Approach;
    int wait = 0;
    double shake = 0;
    double legindex = 0;
    double myx = 0, myy = 0;
    FIELDS(on, state, wait, shake, legindex, myx, myy)

    void create() override {
        image_speed = 0;
        if (isRestoring())
            return;
        image_xscale = image_yscale = popIn;
    }

    void step() override {
        if (!on)
            return;
        if (state == Approach)
            approach();
        else if (state == FreakOut)
            freakOut();
    }

    void draw() override {
        if (sprite_index == sprEMafiaWalkUnarmed)
            drawSprite(sprEMafiaLegs, legindex, position(), look());
        drawSpriteWithShadow(sprite_index, image_index, position(), look());
        if (!above(image_xscale, 1))
            return;
        image_xscale = image_xscale - shrink;
        image_yscale = image_yscale - shrink;
        {
            const Fog white(colours::white);
            drawSprite(sprite_index, image_index, position(),
                       {image_xscale, image_yscale, image_angle, colours::white, (image_xscale - 1) * 2});
        }
        if (atMost(image_xscale, 1))
            on = true;
    }

private:
    void approach() {
        objPlayer* son = livingPlayer();
        if (!son)
            return;
        scrCameraPan(*this, son->position());
        if (son->x > x + keepsAway) {
            x += pace;
            image_index += stride;
            legindex += stride;
            return;
        }
        if (!turnToPlayer(*this, turnRate))
            return;
        state = FreakOut;
        wait = freakOutSteps;
        takePose(*this, sprEMafiaLSDFlip);
        image_speed = 0.35;
        myx = view.centre().x;
        myy = view.centre().y;
    }

    void freakOut() {
        if (wait <= 0)
            return;
        --wait;
        if (scrMovingPlayerExists())
            lockPlayerFacing(position(), turnRate);
        if (wait < shakingSteps) {
            if (shake == 0)
                sound_play(sndLSDFreak);
            shake = min(shake + shakeRate, maxShake);
            shakeAndHold(shake, {myx, myy});
        }
        if (wait == 0)
            leaveTheShotgun();
    }

    void leaveTheShotgun() {
        scrSongVolume(1);
        stopAudio(sndLSDFreak);
        showTiles(tripLayer, true);
        scrPlaySong(musTripFight);
        global.shake = 0;
        destroyAll<objLSDShotgun>();
        flashWhite();
        if (objPlayer* son = livingPlayer()) {
            scrCenterOn(son->position());
            son->active = son->aimon = true;
            for (int n = 0; n < shells; ++n)
                spawn(kindOf<objShell>, son->position() + Point{-12 + random(24), random(16)}).sprite_index =
                    sprShotgunShell;
            takePose(*son, sprSonWalkShotgun);
            son->ammo = 1;
        }
        smashScreens(kindOf<objTVBig>);
        smashScreens(kindOf<objArcadeIronmaw>);
        destroyAll<objBoss>();
        state = Finished;
        destroy();
    }

    static void smashScreens(KindId family) {
        for (Instance& screen : all(family)) {
            for (int n = 0; n < shards; ++n)
                spawn(kindOf<objTVShards>, screen.position() + Point{-16 + random(32), -32 + random(32)});
            breakQuietly(screen);
        }
    }
};

/// Keeps the camera on Lev through the pills, and sends Osip in once the sink has overflowed.
struct objLSDIntro : Kind<objLSDIntro> {
    static constexpr Point osipAppears{208, 272};

    int state = 0;
    int wait = 40;
    FIELDS(state, wait)

    void create() override {
        if (isRestoring())
            return;
        if (const Instance* lev = first<objSonTakeLSD>())
            scrCenterOn(lev->position());
    }

    void step() override {
        if (const Instance* lev = first<objSonTakeLSD>())
            scrCameraPan(*this, lev->position());
        if (state != 0)
            return;
        const Instance* sink = first<objLSDSink>();
        if (!sink || sink->sprite_index != sprLSDSinkOverflowing || !countDown(wait))
            return;
        spawn(kindOf<objMafiaFlip>, osipAppears);
        state = 1;
    }

    void draw() override {}
};

REGISTER_KINDS(objLSDSink, objSonCouchLSD, objSonTableLSD, objMafiaStand, objSonTakeLSD, objLSDShotgun, objMafiaFlip,
               objLSDIntro);

} // namespace palmora
