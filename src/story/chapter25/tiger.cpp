#include "story/chapter25/tiger.hpp"

#include "assets/building.hpp"
#include "assets/chapter25.hpp"
#include "assets/figures.hpp"
#include "assets/sounds.hpp"
#include "combat/blood.hpp"
#include "combat/launch.hpp"
#include "frame/camera.hpp"
#include "frame/geometry.hpp"
#include "frame/globals.hpp"
#include "frame/sound.hpp"
#include "player/death.hpp"
#include "story/scene.hpp"
#include "world/backgrounds.hpp"
#include "world/blood_whirl.hpp"

// The tiger's den. Its head waits in the dark at the west end; once the son is near, it holds him, comes out, roars
// and swells, and a little after it has gone the whole tiger runs out of the dark along its line. One click, once it
// shows whole, throws it back; a son who is too slow is torn apart where he stands.

namespace palmora {

namespace {

// ---- The head ----
constexpr double slide = 2;
constexpr double fadeIn = 0.1;
constexpr double turnToIt = 10;
constexpr Point panOnArrival{248, 0}; ///< The view's centre, on the head's line, as it slides in and swells,
constexpr Point panAtTheRoar{258, 0}; ///< and as it roars.
constexpr double roarRate = 0.2;
constexpr double roarEnds = 17;
constexpr double roarFrom = 2, roarTo = 16; ///< The frames, both excluded, through which the room shakes.
constexpr double roarShake = 8;
constexpr double swellRate = 0.025;
constexpr double swollenTo = 1.25;

// ---- The tiger ----
constexpr double runSpeed = 12;
constexpr double catchesAt = 72; ///< It has caught up once it is this short of him,
constexpr double holdsAt = 60;   ///< and then keeps this far behind him, its jaws at him.
constexpr double strideRate = 0.2, strideEnds = 1.4;
constexpr double jawRate = 0.2, jawsOpen = 5;
constexpr double landRate = 0.5, landed = 5;
constexpr double tearRate = 0.2, tornApart = 25;
constexpr double lowest = 2, dropRate = 0.2;
constexpr double fullView = 0.9; ///< A click counts only once it shows at more than this.
constexpr double recoilRate = 0.2, burntOut = 10;
constexpr double recoilSpeed = 10;
constexpr double killShake = 12;
constexpr int bloodBursts = 6, brainChunks = 24, gutPieces = 16;
constexpr int secondWhirl = 10;

void lightUpTheSky() {
    if (objNewBGTiger* sky = first<objNewBGTiger>())
        sky->thunder = 1;
}

} // namespace

const Traits objTigerHead::traits{.sprite = sprTigerHead, .depth = -1};

void objTigerHead::create() {
    image_alpha = 0;
    image_speed = 0;
}

void objTigerHead::step() {
    switch (state) {
    case State::Waiting: return await();
    case State::SlidingIn: return slideIn();
    case State::Roaring: return roar();
    case State::Swelling: return swell();
    }
}

void objTigerHead::await() {
    const objPlayer* son = livingPlayer();
    if (!son || !(son->x < x + reach))
        return;
    lockPlayer();
    state = State::SlidingIn;
}

void objTigerHead::slideIn() {
    scrCameraPan(*this, panOnArrival + Point{0, y});
    lockPlayerFacing(180, turnToIt);
    image_alpha = min(image_alpha + fadeIn, 1);
    if (x < stopsAt)
        x += slide;
    else
        state = State::Roaring;
}

void objTigerHead::roar() {
    scrCameraPan(*this, panAtTheRoar + Point{0, y});
    if (below(image_index, roarEnds))
        image_index = min(image_index + roarRate, roarEnds);
    else
        state = State::Swelling;
    if (above(image_index, roarFrom) && below(image_index, roarTo)) {
        lightUpTheSky();
        if (!scream)
            sound_play(sndLSDTigerRoar);
        scream = true;
        global.shake = roarShake;
    }
}

/// Swollen, it is gone, and lets him go: what comes next he has to meet on his feet.
void objTigerHead::swell() {
    scrCameraPan(*this, panOnArrival + Point{0, y});
    if (below(image_xscale, swollenTo)) {
        setScale(min(image_xscale + swellRate, swollenTo));
        return;
    }
    releasePlayer();
    spawn<objTigerAttack>({0, y});
    destroy();
}

const Traits objTigerAttack::traits{.sprite = sprTigerAttack, .depth = -1};

void objTigerAttack::create() {
    image_alpha = 0;
    image_speed = 0;
    head = sprTigerBossHeadAttack;
}

void objTigerAttack::step() {
    if (dead)
        return recoil();
    if (wait > 0) {
        --wait;
        return;
    }
    if (image_alpha == 0)
        lightUpTheSky();
    image_alpha = min(image_alpha + 0.1, 1);

    // His body too, once he is down: it goes on with what it started.
    Instance* son = first<objPlayer>();
    if (!son)
        return;
    if (x < son->x - catchesAt)
        run();
    else
        maul(*son);
}

/// Thrown back, it slows to a stop as it burns away, and takes the den's barrier with it.
void objTigerAttack::recoil() {
    shake += recoilRate;
    x += recoilSpeed - shake;
    if (atLeast(shake, burntOut)) {
        destroyAll<objInvisibleWallV>();
        destroy();
    }
}

void objTigerAttack::run() {
    x += runSpeed;
    index += strideRate;
    if (atLeast(index, strideEnds))
        index = 0;
}

void objTigerAttack::maul(Instance& son) {
    index = min(index + jawRate, jawsOpen);
    x = son.x - holdsAt;
    if (objPlayer* living = livingPlayer(); living && !killed)
        bite(*living);
    if (above(height, lowest))
        height -= dropRate;
    if (below(image_index, landed)) {
        image_index = min(image_index + landRate, landed);
        return;
    }
    if (!blood)
        burst();
    if (below(image_index, tornApart))
        image_index = min(image_index + tearRate, tornApart);
}

/// It has him if it touches him at twice his size.
void objTigerAttack::bite(Instance& son) {
    son.setScale(2);
    if (!overlaps(son)) {
        son.setScale(1);
        return;
    }
    auto& remains = spawn<objPlayerDead>(son.position());
    remains.visible = false;
    remains.bled = true; // What it leaves of him bleeds by itself.
    remains.sprite_index = sprSonDeadExplode;
    son.destroy();
    killed = true;
}

void objTigerAttack::burst() {
    const Point jaws = position() + Point{holdsAt, 0};
    blood = true;
    lightUpTheSky();
    scrCreateBloodWhirl(jaws);
    alarm[0] = secondWhirl;
    global.shake = killShake;
    for (int i = 0; i < bloodBursts; ++i)
        scrMeleeBlood(jaws);
    for (int i = 0; i < brainChunks; ++i)
        launch(kindOf<objBrains>, jaws, random(360), 1 + random(3));
    for (int i = 0; i < gutPieces; ++i)
        launch(kindOf<objIntestine>, jaws, random(360), 1.5 + random(2.5));
}

void objTigerAttack::timer(int) {
    scrCreateBloodWhirl(position() + Point{holdsAt, 0});
}

/// Anywhere on the screen, as long as it shows whole; even too late to save him.
void objTigerAttack::keyPressed(Key key) {
    if (key != Key::MouseLeft || dead || !(image_alpha > fullView))
        return;
    dead = true;
    sound_play(sndLSDTigerDie);
}

void objTigerAttack::draw() {
    drawSprite(sprite_index, image_index, position(), look());
    drawSprite(head, index, position(), look());
}

const Traits objTigerBoss::traits{.sprite = sprTigerBoss, .depth = 1};

void objTigerBoss::create() {
    image_speed = 0.15;
    vspeed = 1;
}

/// Round and round: back to the top once it is further down than the room is wide.
void objTigerBoss::step() {
    if (y > roomWidth())
        y = -64;
}

const Traits objInvisibleWallV::traits{.sprite = sprWallV, .depth = objWall::layer, .solid = true, .visible = false};

REGISTER_KINDS(objTigerHead, objTigerAttack, objTigerBoss, objInvisibleWallV);

} // namespace palmora
