// Sarrow's flat over the laundrette, on the night after the bank: he goes to bed, wakes into a search for a gun that
// is not there, and wakes again to the telephone.

#include "assets/cop_apartment.hpp"
#include "assets/figures.hpp"
#include "assets/songs.hpp"
#include "frame/camera.hpp"
#include "frame/effector.hpp"
#include "frame/story.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"

namespace palmora {

/// His bed. On the night he comes home it takes him as he stands at its side, and the picture goes out slowly.
struct objCopBed : Kind<objCopBed> {
    static constexpr Traits traits{.sprite = sprCopBed, .depth = 2, .solid = true};
    static constexpr Point atItsSide{12, 0}; ///< He has to stand against the bed's right side.
    static constexpr double lastSleepyFrame = 24;
    static constexpr double drowsing = 0.15;
    static constexpr double slowFade = 14; ///< Of the 15 a fade-out loses in a step: the picture goes in 195 steps.
    static constexpr int unmade = 1;       ///< The frame with the covers thrown back over the sheets.

    double dir = 0; ///< The arrow's bobbing.
    FIELDS(dir)

    void create() override { image_speed = 0; }

    void step() override {
        objPlayer* cop = livingPlayer();
        if (!inRoom(rmCopApartment3Floor2) || !cop || !isPlayerAt(*this, atItsSide))
            return;
        if (cop->active)
            lieDown(*cop);
        if (cop->sprite_index != sprCopSleepy)
            return; // Someone else holds him there; only the bed's own night is drawn out.
        slowFadeOut(slowFade);
        if (cop->image_index < lastSleepyFrame)
            cop->image_index = min(cop->image_index + drowsing, lastSleepyFrame);
    }

    void draw() override {
        if (image_index == unmade)
            drawSprite(sprCopBedSheets, 0, position(), look());
        drawFigure(*this);
        if (inRoom(rmCopApartment3Floor2))
            drawMarker(Way::Left, position() + Point{32, 12}, dir);
    }

private:
    static void lieDown(objPlayer& cop) {
        cop.active = cop.aimon = false;
        takePose(cop, sprCopSleepy);
        cop.legindex = 0;
        cop.dir = 180;
        requestRoom(rmCopApartment3Floor2Part2);
        if (objEffector* controller = effector())
            controller->stopsong = true;
    }
};

/// Sarrow turning his own flat over for the gun he cannot find. When he has said so he gets up off his knees.
struct objCopSearch : Kind<objCopSearch> {
    static constexpr Traits traits{.sprite = sprCopSearch};
    static constexpr double rummaging = 0.125;
    static constexpr double upOnHisFeet = 4;
    static constexpr double unstick = 16; ///< How far down he may be pushed to stand clear of the furniture.

    int wait = 80;
    bool talked = false;
    FIELDS(wait, talked)

    void create() override {
        image_speed = rummaging;
        scrCenterOn(position());
    }

    void step() override {
        if (!countDown(wait))
            return;
        if (!talked) {
            talked = true;
            scrGetMessage(*this, 0);
            return;
        }
        if (isTalking())
            return;
        if (sprite_index != sprCopSearchEnd)
            takePose(*this, sprCopSearchEnd);
        image_speed = rummaging;
        y += 0.5;
        image_index += rummaging;
        if (atLeast(image_index, upOnHisFeet)) {
            image_angle = 90;
            objPlayer& cop = becomePlayer(*this, kindOf<objCop>);
            cop.moveOutOfSolid(270, unstick);
        }
    }

    void draw() override { drawSelf(); }
};

/// Sarrow coming to in his bed, the morning after the nightmare. He sits up, swings his legs out and stands.
struct objCopWakeUp : Kind<objCopWakeUp> {
    static constexpr Traits traits{.sprite = sprCopWakeUp};
    static constexpr double rising = 0.15;
    static constexpr double onHisFeet = 27;

    int wait = 60;
    FIELDS(wait)

    void create() override { image_speed = 0; }

    void step() override {
        if (!countDown(wait))
            return;
        image_index = min(image_index + rising, onHisFeet);
        if (atLeast(image_index, onHisFeet))
            becomePlayer(*this, kindOf<objCop>);
    }

    void draw() override { drawFigure(*this); }
};

/// The telephone by his bed. Answered, it is the call to the tower; he checks his gun and the night begins again.
struct objCopNightstand : Kind<objCopNightstand> {
    static constexpr Traits traits{.sprite = sprCopNightstand, .depth = 2, .solid = true};
    static constexpr Point inFrontOfIt{0, 8};
    static constexpr double pace = 0.15;
    static constexpr double slowFade = 14;

    enum Stage : int { Ringing, OnThePhone, HangingUp, CheckingGun };
    // Frames of the detective's animations that the call waits for.
    static constexpr double receiverUp = 3, receiverAtEar = 4, receiverDown = 6, hungUp = 7;
    static constexpr double gunChecked = 25, gunAway = 45;
    static constexpr int lifted = 1;

    double dir = 0; ///< The arrow's bobbing.
    int done = Ringing;
    int talks = 4;
    int talk = 0;
    int wait = 0;
    FIELDS(dir, done, talks, talk, wait)

    void create() override { image_speed = 0; }

    void keyPressed(Key key) override {
        objPlayer* cop = livingPlayer();
        if (key != Key::MouseLeft || done != Ringing || !cop || !cop->active || !isPlayerAt(*this, inFrontOfIt))
            return;
        done = OnThePhone;
        cop->active = cop->aimon = false;
        cop->dir = 90;
        takePose(*cop, sprCopAnswerPhone);
        cop->legindex = 0;
        cop->x = x;
    }

    void step() override {
        objPlayer* cop = livingPlayer();
        if (!cop || done == Ringing)
            return;
        if (done == OnThePhone)
            answer(*cop);
        else if (done == HangingUp)
            hangUp(*cop);
        else if (done == CheckingGun)
            checkGun(*cop);
    }

    void draw() override {
        drawFigure(*this);
        if (done == Ringing && scrMovingPlayerExists())
            drawMarker(Way::Up, position() + Point{0, 24}, dir);
    }

private:
    void answer(objPlayer& cop) {
        if (cop.sprite_index != sprCopAnswerPhone)
            return;
        if (below(cop.image_index, receiverAtEar))
            cop.image_index = min(cop.image_index + pace, receiverAtEar);
        if (atLeast(cop.image_index, receiverUp))
            image_index = lifted;
        talkThrough(*this, talk, talks);
        if (talk >= talks && isTalking())
            done = HangingUp;
    }

    void hangUp(objPlayer& cop) {
        if (isTalking())
            return;
        cop.image_index = min(cop.image_index + pace, hungUp);
        if (atLeast(cop.image_index, receiverDown))
            image_index = 0;
        if (atLeast(cop.image_index, hungUp)) {
            done = CheckingGun;
            takePose(cop, sprCopCheckGun);
            wait = 60;
        }
    }

    void checkGun(objPlayer& cop) {
        if (!countDown(wait))
            return;
        const bool before = below(cop.image_index, gunChecked);
        cop.image_index = min(cop.image_index + pace, gunAway);
        if (before && atLeast(cop.image_index, gunChecked))
            leave();
        if (atLeast(cop.image_index, gunChecked) && below(cop.image_index, gunAway))
            slowFadeOut(slowFade);
    }

    /// A new game, or the chapter played with its story, goes on to the son's night; otherwise it all starts again.
    static void leave() {
        objEffector* controller = effector();
        if (!controller)
            return;
        if (global.storyrun) {
            setSceneCard("TAKE OVER", "24TH SCENE");
            global.level = rmSonMansionFloor1;
            requestRoom(rmScene, musMansion);
            return;
        }
        controller->fade = controller->next = controller->restart = true;
    }
};

REGISTER_KINDS(objCopBed, objCopSearch, objCopWakeUp, objCopNightstand);

} // namespace palmora
