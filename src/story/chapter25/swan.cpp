#include "story/chapter25/swan.hpp"

#include "assets/chapter25.hpp"
#include "assets/figures.hpp"
#include "assets/songs.hpp"
#include "assets/sounds.hpp"
#include "combat/blood.hpp"
#include "combat/launch.hpp"
#include "frame/camera.hpp"
#include "frame/effector.hpp"
#include "frame/globals.hpp"
#include "frame/sound.hpp"
#include "player/death.hpp"
#include "story/scene.hpp"
#include "world/blood_whirl.hpp"
#include "world/scenery.hpp"

// The swan's arrival and its end. Two great shadows glide in from the sides of the hall while smaller ones dive
// across it; where they meet there is a white flash and the swan. When both heads are dead the body bursts the
// necks from the tip, link by link, swells, and goes up in a whirl of blood.

namespace palmora {

namespace {

// The arrival.
constexpr double glideSpeed = 2;
constexpr double flapFrame = 4;
constexpr int diveInterval = 60;
constexpr int dives = 2;
constexpr double diveSpeed = 16;
constexpr double diveBelowTheSon = 96;
constexpr double diveScale = 2.5;
constexpr double diveMargin = 100;
constexpr double panBelowTheLine = 64;

// The body.
constexpr int roarSteps = 220;
constexpr double popInScale = 1.5;
constexpr double swayPace = 0.5;  ///< Degrees of its phase per step.
constexpr double swaySpeed = 0.5; ///< The fastest it drifts.
constexpr double fightFrameSpeed = 0.15;

// Its end.
constexpr double burstDivisor = 2;
constexpr int stepsBetweenBursts = 12;
constexpr int chunksPerBurst = 12;
constexpr int splatsAtTheEnd = 16;
constexpr double splatSpread = 64;
constexpr double swellRate = 0.1;
constexpr double burstScale = 3;

objSwanChainsawHead* chainsawHead() {
    return first<objSwanChainsawHead>();
}
objSwanGunHead* gunHead() {
    return first<objSwanGunHead>();
}

} // namespace

/// The shadow of one of the swan's two bodies, gliding in from a side of the hall. It is seen only in the trail.
struct objSwanShadow : Kind<objSwanShadow> {
    static constexpr Traits traits{.sprite = sprSwanShadow, .depth = -50};

    int swans = 0; ///< The dives launched so far.
    FIELDS(swans)

    bool facesRight() const { return dcos(image_angle) > 0; }

    void create() override {
        image_speed = 0.2;
        speed = 0;
        visible = false;
        image_alpha = 0.6;
        alarm[0] = diveInterval;
        scrCenterOn(playerPosition());
        if (objPlayer* son = livingPlayer())
            son->sprite_index = sprSonWalkAxeLSD;
    }

    void step() override {
        if (view.y < y)
            glideIntoView();
        if (facesRight() && speed > 0 && passesFrame(flapFrame))
            sound_play(sndSwanFlap);
        if (objSwanShadow* other = meeting<objSwanShadow>(position()))
            meet(*other);
    }

    void timer(int) override {
        if (!facesRight() || swans >= dives)
            return;
        const double sonY = playerPosition().y + diveBelowTheSon;
        if (swans == 0) {
            dive({-32, sonY}, 45);
            alarm[0] = diveInterval;
        } else {
            dive({roomWidth() + 32, sonY}, 135);
        }
        ++swans;
    }

private:
    /// Once the son can see them they slow to a glide, hold him still and looking up, and draw the view to them.
    void glideIntoView() {
        hspeed = facesRight() ? glideSpeed : -glideSpeed;
        vspeed = 0;
        if (livingPlayer())
            lockPlayerFacing(90);
        if (facesRight())
            scrCameraPan(*this, {roomWidth() / 2, y + panBelowTheLine});
    }

    void dive(Point from, double heading) {
        Instance& shadow = spawn(kindOf<objSwanShadowDive>, from);
        shadow.image_angle = heading;
        shadow.setMotion(heading, diveSpeed);
        sound_play(sndSwanFly);
    }

    /// The one that glides right brings the swan in on its own line, whichever of the two notices the touch.
    void meet(objSwanShadow& other) {
        if (const objSwanShadow& leader = hspeed > 0 ? *this : other; leader.hspeed > 0) {
            flashWhite();
            objSwanBossBody& body = spawn<objSwanBossBody>({roomWidth() / 2, leader.y});
            spawn(kindOf<objSwanGunHead>, body.position() - Point{swanNeckSpread, 0});
            spawn(kindOf<objSwanChainsawHead>, body.position() + Point{swanNeckSpread, 0});
        }
        other.destroy();
        destroy();
    }
};

/// A smaller swan's shadow diving across the hall.
struct objSwanShadowDive : Kind<objSwanShadowDive> {
    static constexpr Traits traits{.sprite = sprSwanShadowDive, .depth = -50};

    void create() override {
        setScale(diveScale);
        image_speed = 0.3;
        image_alpha = 0.5;
    }
    void step() override {
        if (x < -diveMargin || y < -diveMargin || x > roomWidth() + diveMargin)
            destroy();
    }
};

/// The swan's fire: it bursts the son where it touches him. Only the trail shows it.
struct objSwanBullet : Kind<objSwanBullet> {
    static constexpr Traits traits{.sprite = sprSwanBullet, .depth = -2};

    void create() override { image_speed = 0.25; }
    void step() override {
        if (!bounds().overlaps(roomArea()))
            destroy();
    }
    void draw() override {}
};

/// A torn piece of neck, flying off the way it was thrown.
struct objSwanChunks : Kind<objSwanChunks> {
    static constexpr Traits traits{.sprite = sprSwanChunks, .depth = 3};

    void create() override {
        image_speed = 0;
        image_index = randomIndex(frameCount(sprSwanChunks));
        image_angle = random(360);
    }
};

/// A piece of a head that the axe has split. It spins as it slides, and stops spinning as it comes to rest.
struct objSwanBrainChunk : Kind<objSwanBrainChunk> {
    static constexpr Traits traits{.sprite = sprSwanBrainChunk, .depth = 3};

    void create() override {
        friction = 0.2;
        image_speed = 0;
        image_index = randomIndex(frameCount(sprSwanBrainChunk));
        image_yscale = randomSign();
        image_angle = random(360);
    }
    void step() override { image_angle += image_yscale * speed * 4; }
};

// ---- The body ----

const Traits objSwanBossBody::traits{.sprite = sprSwanBossBody, .depth = 1};

void objSwanBossBody::create() {
    image_speed = 0;
    state = State::Roaring;
    alarm[0] = roarSteps;
    dir = 0;
    setScale(popInScale);
    sound_play(sndSwanRoar);
}

void objSwanBossBody::timer(int) {
    state = State::Fighting;
    releasePlayer();
}

void objSwanBossBody::step() {
    switch (state) {
    case State::Roaring: scrCameraPan(*this, position() + Point{0, panBelowTheLine}); break;
    case State::Fighting: fight(); break;
    case State::Dying:
        if (!below(image_xscale, burstScale)) {
            destroy();
            return;
        }
        image_xscale = image_xscale + swellRate;
        image_yscale = image_yscale + swellRate;
        break;
    }
}

void objSwanBossBody::fight() {
    if (const objPlayerDead* fallen = first<objPlayerDead>())
        scrCameraPan(*this, fallen->position());
    hspeed = swaySpeed * dcos(dir);
    dir += swayPace;
    image_speed = fightFrameSpeed;
    const SwanHead* saw = chainsawHead();
    const SwanHead* gun = gunHead();
    if (saw && gun && saw->dead && gun->dead)
        burstNecks();
}

/// Each neck loses its tip link every thirteenth step, the chainsaw head's first; the body waits for both to be gone.
void objSwanBossBody::burstNecks() {
    speed = 0;
    SwanHead* heads[] = {chainsawHead(), gunHead()};
    for (SwanHead* head : heads) {
        const Point anchor = head->anchorOn(*this);
        if (!head->init) {
            head->times = walkNeck(*head, anchor, burstDivisor, std::nullopt, [](const NeckLink&) {}) + 1;
            head->diereload = 0;
            head->init = true;
            continue;
        }
        if (head->diereload > 0) {
            --head->diereload;
            continue;
        }
        head->diereload = stepsBetweenBursts;
        if (head->times == 0)
            continue;
        NeckLink tip;
        walkNeck(*head, anchor, burstDivisor, head->times, [&](const NeckLink& link) { tip = link; });
        const Point end = tip.at + polar(swanLinkLength, tip.angle);
        scrMeleeBlood(end);
        sound_play(sndSwanDie);
        global.shake = 6;
        for (int i = 0; i < chunksPerBurst; ++i) {
            const Point at = end + polar(random(swanLinkLength), tip.angle);
            const double side = oneIn(2) ? random(-45, 45) : random(135, 225);
            launch(kindOf<objSwanChunks>, at, tip.angle - 90 + side, random(2, 6));
        }
        head->times = std::max(0, head->times - 1);
    }
    if (heads[0]->init && heads[1]->init)
        image_speed = 0;
    if (heads[0]->times == 0 && heads[1]->times == 0 && heads[0]->init && heads[1]->init)
        die();
}

void objSwanBossBody::die() {
    state = State::Dying;
    scrCreateBloodWhirl(position());
    for (int i = 0; i < splatsAtTheEnd; ++i)
        scrMeleeBlood(around(position(), splatSpread));
    sound_play(sndLSDTigerDie);
    scrStopSong();
    scrPlaySong(musBossDeath);
    chainsawHead()->depth = 1;
    gunHead()->depth = 1;
    global.shake = 12;
}

REGISTER_KINDS(objSwanShadow, objSwanShadowDive, objSwanBullet, objSwanChunks, objSwanBrainChunk, objSwanBossBody);

} // namespace palmora
