// The way out of the dream. The patrol from the mall is waiting at the door, and this time it does not stand down.

#include "assets/figures.hpp"
#include "assets/songs.hpp"
#include "assets/sounds.hpp"
#include "frame/camera.hpp"
#include "frame/sound.hpp"
#include "player/hands.hpp"
#include "story/figures.hpp"
#include "story/police_aim.hpp"
#include "story/scene.hpp"

namespace palmora {
namespace {

// The upper edge is set at -beyond because walkIn tests this box again on every step, also while
// it leads him up to markY.
constexpr Box doorway{228, -beyond, 252, 138};
constexpr double markY = 96; ///< Where the detective stops, under their guns.
constexpr double actingRate = 0.2;

} // namespace

/// The officer at the door, who reads the detective his file.
struct objPolicePoint2 : Kind<objPolicePoint2> {
    static constexpr Traits traits{.sprite = sprPolicePoint};
    static constexpr double gunRaised = 6;
    static constexpr double badgeShown = 16;
    static constexpr int volley = 45;
    static constexpr int messages = 4;
    static constexpr int badgeFrom = 2; ///< He reaches for it once this many messages have been asked.

    enum class State { Waiting, Talking, Firing };

    State state = State::Waiting;
    int talked = 0;
    bool done = false; ///< The volley has been timed.
    FIELDS(state, talked, done)

    void create() override { image_speed = 0; }

    void step() override {
        switch (state) {
        case State::Waiting: return walkIn();
        case State::Talking: return talk();
        case State::Firing: return fire();
        }
    }

    // Ends the volley when alarm[0] runs out. The static started here plays on until roomEnd stops
    // it.
    void timer(int) override {
        for (objPoliceAim& officer : all<objPoliceAim>())
            officer.fire = false;
        if (objEffector* controller = effector())
            controller->noise = 1000;
        sound_play(sndStatic);
        requestRoom(rmCopApartment3Floor2Part3, musFilmSet);
        bgm_stop(snd9mm);
    }

    void roomEnd() override { bgm_stop(sndStatic); }

    void draw() override { drawFigure(*this); }

private:
    // Runs once a step until he stands on the mark: from y 138 that is 42 steps of one pixel. The
    // max keeps a fractional y from carrying him past it.
    void walkIn() {
        objPlayer* cop = livingPlayer();
        if (!cop || !isPlayerInside(doorway))
            return;
        if (cop->active)
            scrDropWeapon(*cop);
        lockPlayerFacing(90);
        if (cop->y > markY) {
            cop->y = max(cop->y - 1, markY);
            cop->image_index += 0.1;
            cop->legindex += 0.15;
            scrCameraPan(*this, cop->position());
            return;
        }
        cop->image_index = 0;
        cop->legindex = 0;
        state = State::Talking;
    }

    void talk() {
        playTo(*this, gunRaised, actingRate);
        const Point cop = playerPosition();
        scrCameraPan(*this, {cop.x, (cop.y + y) / 2});
        // Firing can be entered while a message is still on screen, so fire() waits for the talk
        // to end before it raises the guns.
        if (talkThrough(*this, talked, messages) || talked == messages)
            state = State::Firing;
        showBadge();
    }

    void fire() {
        showBadge();
        if (isTalking())
            return;
        const objEffector* controller = effector();
        // Once a fade is under way the flags are no longer raised, so the timer's order to stop
        // firing is not undone.
        if (controller && !controller->fade) {
            for (objPoliceAim& officer : all<objPoliceAim>())
                officer.fire = true;
        }
        // Without done, each step would set the alarm back to 45 and it would never run out.
        if (!done) {
            alarm[0] = volley;
            done = true;
        }
        if (controller && controller->fade)
            slowFadeOut(8);
    }

    // Called from both talk and fire, so the animation carries on after the last message. The pose
    // is taken only when he is not in it yet; from frame 0, 16 frames at 0.2 a step last 80 steps.
    void showBadge() {
        objPlayer* cop = livingPlayer();
        if (!cop || talked < badgeFrom)
            return;
        if (cop->sprite_index != sprCopBadge)
            takePose(*cop, sprCopBadge);
        playTo(*cop, badgeShown, actingRate);
    }
};

REGISTER_KINDS(objPolicePoint2);

} // namespace palmora
