#include "assets/chapter7.hpp"
#include "assets/props.hpp"
#include "assets/songs.hpp"
#include "assets/sounds.hpp"
#include "frame/lettering.hpp"
#include "frame/sound.hpp"
#include "story/scene.hpp"
#include "world/speed_line.hpp"

// Osip's dream of getting away: the coast road at dawn with the money blowing out of the car, a radio that forgives
// him everything, and then the dark road with the weatherman in the passenger seat.

namespace palmora {

using namespace colours;

namespace {

/// The road scrolls by its background's speed, and everything that lies on it goes along.
double roadSpeed() {
    return background().hspeed;
}

constexpr double farBehind = -64;

/// Something lying on the dark road.
struct Roadside : Extends<Roadside> {
    void create() override {
        image_speed = 0;
        image_index = randomIndex(8);
    }
    void draw() override {
        drawShadow();
        drawSelf();
    }
};

} // namespace

/// The remains of someone who went this way before.
struct objSkeletons : Kind<objSkeletons, Roadside> {
    static constexpr Traits traits{.sprite = sprSkeletons, .depth = 3};
};
struct objSkeletonParts : Kind<objSkeletonParts, Roadside> {
    static constexpr Traits traits{.sprite = sprSkeletonParts, .depth = 3};
};

/// A burnt-out car by the road, turned any way up.
struct objCarWreck : Kind<objCarWreck> {
    static constexpr Traits traits{.sprite = sprCarWreck, .depth = 2};

    void create() override {
        image_speed = 0;
        image_index = randomIndex(static_cast<int>(frameCount(sprite_index)));
        image_xscale = choose({-1.0, 1.0});
        image_yscale = choose({-1.0, 1.0});
    }
    void draw() override {
        drawShadow();
        drawSelf();
    }
};

/// A banknote out of the bag on the back seat. It flutters until the wind has let go of it.
struct objMoneyFly : Kind<objMoneyFly> {
    static constexpr Traits traits{.depth = -5};

    double dir = 0;
    FIELDS(dir)

    void create() override {
        sprite_index = choose<Sprite>({sprMoney1, sprMoney2, sprMoney3});
        image_index = randomIndex(static_cast<int>(frameCount(sprite_index)));
        friction = 0.1;
        dir = random(360);
    }

    void step() override {
        x += roadSpeed();
        image_speed = speed / 2;
        y += -0.3 * speed * dsin(dir);
        dir += 10;
        if (x < -12)
            destroy();
    }

    void draw() override {
        drawShadow();
        drawSelf();
    }
};

/// Osip's car on the dream road. It drives the whole scene: the arrival, the radio, the talk and the way out.
struct objHenchmanHighwayCar : Kind<objHenchmanHighwayCar> {
    static constexpr Traits traits{.sprite = sprHenchmanCar1, .depth = -2};
    static constexpr double cruising = 18; ///< The car's own speed, and the road's once it has settled.
    static constexpr double topSpeed = 24; ///< The road's, while it catches the car up.
    static constexpr double darkRoad = 12;
    static constexpr int radioDelay = 200;
    static constexpr int talkDelay = 110;
    static constexpr int lastMessage = 7;
    static constexpr int filmSetPage = 6;

    enum State : int { Arriving, Settled, Radio, Leaving = Radio + lastMessage };

    int state = Arriving; ///< Then from Radio on, one more than the message on screen.
    int wait = radioDelay;
    bool play = false; ///< The drive has its song.
    bool stop = false; ///< The radio has given way to the film.
    double alpha = 1;  ///< The white flash.
    double dir = 0;    ///< The colour of the light bands.
    double starty = 0, targety = 0;
    FIELDS(state, wait, play, stop, alpha, dir, starty, targety)

    void create() override {
        starty = targety = y;
        x = -1800;
        hspeed = cruising;
        image_speed = 0.5;
        global.hud = false;
    }

    void step() override {
        addSpeedLines();
        if (!play && x >= -900) {
            play = true;
            scrPlaySong(musDrive);
        }
        if (sprite_index == sprHenchmanCar1)
            loseMoney();
        else
            passTheDead();
        if (state < Radio)
            arrive();
        drift();
        if (state == Settled)
            waitForTheRadio();
        else if (state >= Radio && state < Leaving)
            listen();
        else if (state == Leaving && !isTalking())
            wakeUp();
    }

    void addSpeedLines() {
        if (abs(roadSpeed()) > 7 && random(1) >= 0.5)
            spawn(kindOf<objSpeedLine>, {roomWidth(), random(roomHeight())});
    }

    void loseMoney() {
        if (!oneIn(8))
            return;
        Instance& note = spawn(kindOf<objMoneyFly>, position() + Point{-20, -12 + random(6)});
        note.hspeed = 4 + random(4);
        note.x += random(hspeed);
    }

    void passTheDead() {
        const double width = roomWidth();
        if (oneIn(24))
            spawn(oneIn(3) ? kindOf<objSkeletons> : kindOf<objSkeletonParts>, {width + 24, random(roomHeight())});
        if (oneIn(128) && !exists<objCarWreck>()) {
            const double along = oneIn(2) ? random(32) : 160 + random(96);
            spawn(kindOf<objCarWreck>, {width + 24, along}).image_angle = -20 + random(40);
        }
        for (const KindId debris : {kindOf<objSkeletons>, kindOf<objSkeletonParts>, kindOf<objCarWreck>})
            for (Instance& thing : all(debris)) {
                thing.x += roadSpeed();
                if (thing.x < farBehind)
                    thing.destroy();
            }
    }

    /// The car overtakes the still road and runs off ahead; the road speeds up past it and brings it back, then
    /// slows until the two cancel out with the car a third of the way across.
    void arrive() {
        Background& road = background();
        const double width = roomWidth();
        if (x > width) {
            if (road.hspeed > -topSpeed)
                road.hspeed -= 0.25;
            x += road.hspeed;
        } else if (road.hspeed < -1) {
            x += road.hspeed;
            if (abs(road.hspeed) > cruising && x < width / 2)
                road.hspeed += 0.135;
            if (road.hspeed > -cruising)
                road.hspeed = -cruising;
            if (x < width / 3)
                x += (width / 3 - x) * 0.05;
            if (road.hspeed == -cruising && state == Arriving)
                state = Settled;
        }
    }

    void drift() {
        if (oneIn(30))
            targety = starty - 5 + random(10);
        if (abs(y - targety) > 0.1)
            y += y < targety ? 0.1 : -0.1;
    }

    void waitForTheRadio() {
        if (!countDown(wait))
            return;
        scrGetMessage(*this, 0);
        state = Radio;
        wait = talkDelay;
        hspeed = 0;
    }

    void listen() {
        if (const objConversation* radio = first<objConversation>()) {
            if (state == Radio && radio->current >= filmSetPage && !stop) {
                stop = true;
                sound_play(sndDirector);
                scrPlaySong(musFilmSet);
            }
            return;
        }
        if (sprite_index == sprHenchmanCar1)
            darken();
        if (!countDown(wait))
            return;
        scrGetMessage(*this, state - Radio + 1);
        ++state;
    }

    void darken() {
        scrPlaySong(musDream);
        alpha = 1;
        sprite_index = sprHenchmanCar2;
        background().sprite = bgBeachRoadDark;
        background().hspeed = -darkRoad;
    }

    void wakeUp() {
        requestRoom(rmHenchmanHomeFloor2B, musInterlude);
        global.hud = true;
    }

    void draw() override {
        const double width = roomWidth();
        const double height = roomHeight();
        if (background().sprite == bgBeachRoad) {
            constexpr double band = 48;
            const Colour light = mix(yellow, grey, pulse(dir));
            const Blending glow(Blend::Add);
            drawRectangle({0, 0, width, band}, Tint::vertical(light, black));
            drawRectangle({0, height - band, width, height}, Tint::vertical(black, light));
        }
        ++dir;
        if (alpha > 0) {
            const Blending glow(Blend::Add);
            drawRectangle({0, 0, width, height}, mix(black, white, min(alpha, 1.0)));
            alpha -= 0.1;
        }
        view.x = view.y = 0;
        drawShadow();
        drawSelf();
    }
};

REGISTER_KINDS(objSkeletons, objSkeletonParts, objCarWreck, objMoneyFly, objHenchmanHighwayCar);

} // namespace palmora
