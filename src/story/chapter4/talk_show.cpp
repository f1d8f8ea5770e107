// The actor promotes his film on television, until the studio rots around him.

#include "assets/chapter4.hpp"
#include "assets/figures.hpp"
#include "assets/portraits.hpp"
#include "assets/songs.hpp"
#include "assets/sounds.hpp"
#include "frame/camera.hpp"
#include "frame/globals.hpp"
#include "frame/sound.hpp"
#include "frame/startup.hpp"
#include "frame/story.hpp"
#include "story/chapter4/props.hpp"
#include "story/chapter4/studio_light.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"

namespace palmora {
namespace {

constexpr double talkRate = 0.15;
constexpr double decayDepth = 999; ///< Of the tiles that only the nightmare shows.

struct Decay {
    KindId kind;
    Sprite sprite;
};

constexpr Decay decays[] = {
    {kindOf<objPigInterview>, sprPigInterviewDirty},
    {kindOf<objTalkShowDJ>, sprTalkShowDJBroken},
    {kindOf<objHost>, sprTalkShowChairDirty},
    {kindOf<objTeleprompter>, sprTeleprompterBroken},
    {kindOf<objTalkShowTable>, sprTalkShowTableDirty},
    {kindOf<objTalkshowCamera>, sprTalkShowCameraDirty},
    {kindOf<objTalkShowChairs>, sprTalkShowChairsDirty},
};

void setRate(KindId family, double rate) {
    for (Instance& figure : all(family))
        figure.image_speed = rate;
}

/// Eases the view so that the figure stands clear of the portrait, that far below the top.
void frameShot(const Instance& figure, double headroom) {
    const Point corner = figure.position() - Point{view.width / 2.5, headroom};
    easeViewToward(corner + view.size() * 0.5, 0.05);
}

void turnToNightmare(const Instance& visitor) {
    spawn(kindOf<objSpotlight>, visitor.position() - Point{0, 12});
    for (objTalkshowLight& light : all<objTalkshowLight>()) {
        light.flash = 1;
        light.nightmare = true;
    }
    showTiles(decayDepth, true);
    sound_play(sndThunder);
    stopAudio(sndPounding);
    stopAudio(musLevelClear);
    scrPlaySong(musDream);
    for (Instance& body : all(kindOf<objVessaDead>))
        body.visible = true;
    for (const Decay& decay : decays)
        for (Instance& thing : all(decay.kind))
            thing.sprite_index = decay.sprite;
    destroyAll<objAudience, objTalkshowCoach, objPigInterviewStand>();
}

} // namespace

/// The weatherman, who sits in the audience until his turn comes.
struct objDudavov : Still<objDudavov, sprDudavov, 0> {};
/// The actor, once he has left his chair.
struct objPigInterviewStand : Still<objPigInterviewStand, sprPigInterviewStanding, -1> {};
/// The host's desk.
struct objTalkShowTable : Still<objTalkShowTable, sprTalkShowTable, 2> {};
/// A row of the audience's seats.
struct objTalkShowChairs : Still<objTalkShowChairs, sprTalkShowChairs, 2> {};
/// A studio camera on its pedestal.
struct objTalkshowCamera : Still<objTalkshowCamera, sprTalkshowCamera, 1> {};

/// Something in the studio that never keeps still.
template <class Self, const Sprite& picture>
struct Restless : Still<Self, picture, 1> {
    void create() override { this->image_speed = 0.1; }
};
/// The turntables that play the guests on.
struct objTalkShowDJ : Restless<objTalkShowDJ, sprTalkShowDJ> {};
/// The host's lines, scrolling.
struct objTeleprompter : Restless<objTeleprompter, sprTeleprompter> {};
/// The man who tells the audience when to clap.
struct objTalkshowCoach : Restless<objTalkshowCoach, sprTalkshowCoach> {};

/// The co-star's body, which only the nightmare shows.
struct objVessaDead : Kind<objVessaDead> {
    static constexpr Traits traits{.sprite = sprVessaDead, .depth = 4, .visible = false};
};

/// Someone who claps in the studio, or sits still in the court.
struct objAudience : Kind<objAudience> {
    void create() override {
        sprite_index = choose({sprAudience1, sprAudience2, sprAudience3});
        image_index = inRoom(rmCourt) ? 0 : random(4);
        image_speed = inRoom(rmCourt) ? 0 : random(0.15, 0.2);
    }
};

/// The host of the show, who gestures as he talks.
struct objHost : Still<objHost, sprHostTalk1, 0> {
    void create() override {
        image_speed = 0;
        sound_play(sndApplause);
    }

    void animationEnd() override {
        if (sprite_index != sprTalkShowChairDirty && oneIn(3))
            sprite_index = choose({sprHostTalk1, sprHostTalk2, sprHostTalk3});
    }
};

/// The actor in the guest's chair, who directs the show. Place him last: he freezes all that stands before him.
struct objPigInterview : Kind<objPigInterview, NoiseCarrier> {
    static constexpr Traits traits{.sprite = sprPigTalk1};
    static constexpr int revealTimer = 0, staticTimer = 1;
    static constexpr int confessed = 6, interviewEnd = 14, forecastEnd = 25; ///< Counted in messages asked.

    bool init = false; ///< The opening static is over.
    int state = 0;     ///< The next message.
    bool wait = true;  ///< The camera is still rising to the stage.
    int wait2 = 200;   ///< The silence between the interview and the forecast.
    double pvol = 0;   ///< The gain of the pounding.
    bool done = false;
    FIELDS(init, state, wait, wait2, pvol, done)

    void create() override {
        for (Instance& other : allInstances())
            if (&other != this && !standsOutsideTheGame(other.kind()))
                deactivate(other);
        sound_play(sndStatic);
        image_speed = 0;
        noise = 45;
        alarm[staticTimer] = 1;
    }

    void timer(int number) override {
        if (number == revealTimer) {
            for (objEffector& controller : all<objEffector>())
                controller.amount = objEffector::fullPicture;
        } else if (noise > 0) {
            --noise;
            alarm[staticTimer] = 1;
        } else {
            goOnAir();
        }
    }

    void goOnAir() {
        activateAll();
        stopAudio(sndStatic);
        view.x = (roomWidth() - view.width) / 2;
        view.y = roomHeight() - view.height - 8;
        showTiles(decayDepth, false);
        scrPlaySong(musTalkShow);
        setGain(sndPounding, 0);
        init = true;
        alarm[revealTimer] = 1;
    }

    void step() override {
        objHost* host = first<objHost>();
        if (!init || !host)
            return;
        if (wait) {
            view.y -= 1;
            wait = view.y > host->y - 80;
            return;
        }
        if (state < interviewEnd)
            interview(*host);
        else if (!isTalking())
            forecast();
        if (state >= confessed && below(pvol, 0.995)) {
            pvol += 0.005;
            setGain(sndPounding, pvol * global.sfx_vol);
        }
    }

    void interview(objHost& host) {
        for (Instance& spot : all(kindOf<objSpotlight>)) {
            spot.direction = 270;
            if (spot.y > 224)
                spot.destroy();
        }
        talkThrough(*this, state, interviewEnd);
        for (objAudience& spectator : all<objAudience>())
            if (oneIn(60))
                spectator.image_speed = 0;

        const Sprite face = effector()->sprite;
        const bool hostSpeaks = isOneOf(face, sprFaceHost, sprFaceHostAnxious, sprFaceHostTwitch);
        const bool guestSpeaks = isOneOf(face, sprFacePig, sprFacePigAngry);
        host.image_speed = hostSpeaks ? talkRate : 0;
        if (guestSpeaks || sprite_index != sprPigInterviewStand)
            image_speed = guestSpeaks ? talkRate : 0;
        setRate(kindOf<objPigInterviewStand>, guestSpeaks ? talkRate : 0);
        if (hostSpeaks)
            frameShot(host, 80);
        else if (guestSpeaks)
            frameShot(*this, 80);
    }

    void forecast() {
        if (countDown(wait2) && talkThrough(*this, state, forecastEnd))
            signOff();
        image_speed = 0;
        setRate(kindOf<objPigInterviewStand>, 0);
        for (objDudavov& visitor : all<objDudavov>())
            if (playTo(visitor, 11, 0.1) && !exists<objSpotlight>())
                turnToNightmare(visitor);
        frameShot(*this, 60);
    }

    void signOff() {
        if (done)
            return slowFadeOut(8);
        done = true;
        sound_play(sndStatic);
        effector()->noise = 60;
        global.level = scrGetNextRoom();
        requestRoom(rmPigApartment1, scrGetSong());
        scrStopSong();
    }

    void animationEnd() override {
        if (sprite_index == sprPigInterviewStand) {
            spawn<objPigInterviewStand>(position() + Point{3, 10}).image_angle = 15;
            sprite_index = sprPigChair;
        } else if (sprite_index != sprPigChair && oneIn(3)) {
            sprite_index = choose({sprPigTalk1, sprPigTalk2, sprPigTalk3});
        }
    }

    void draw() override {
        drawSelf();
        if (init)
            return;
        const ViewCoordinates screen;
        noise = std::max(noise, 1); // The last frame before the show must not give the stage away.
        scrDrawNoise(*this);
    }

    void roomEnd() override { stopAudio(sndStatic); }
};

REGISTER_KINDS(objDudavov, objPigInterviewStand, objTalkShowTable, objTalkShowChairs, objTalkshowCamera, objTalkShowDJ,
               objTeleprompter, objTalkshowCoach, objVessaDead, objAudience, objHost, objPigInterview);

} // namespace palmora
