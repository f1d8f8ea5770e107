/*
 * Throws the blood of hits, kills and bursts as instances of their own: splats, smudges, big
 * stains and squirts. The functions for shots build on scrBloodShot and add stains and a death, or
 * a puff and a squirt. The two kinds defined here run by themselves once spawned: a pool that
 * grows step by step, and a jet that sheds smudges and specks until its animation ends.
 */
#include "combat/blood.hpp"

#include "assets/combat.hpp"
#include "combat/gore_layer.hpp"
#include "combat/launch.hpp"
#include "combat/smoke.hpp"
#include "player/death.hpp"

namespace palmora {

namespace {

constexpr double allRound = 180;

void throwSplats(Point at, int count, double direction = 0, double spread = allRound) {
    for (int n = 0; n < count; ++n) {
        const double heading = around(direction, spread);
        launch(kindOf<objSplat>, at, heading, random(2, 4));
    }
}

void throwSmudges(Point at, int count, double direction = 0, double spread = allRound) {
    for (int n = 0; n < count; ++n)
        spray(kindOf<objSmudge>, at, direction, spread, 3, 6);
}

} // namespace

/// The pool that spreads under a body. The gore layer draws it.
struct objBloodPool : Kind<objBloodPool> {
    static constexpr Traits traits{.sprite = sprBloodPool, .visible = false};

    bool washedAway = false;
    FIELDS(washedAway)

    void create() override {
        image_speed = 0;
        image_angle = random(360);
        // This is decided once, at creation. A pool that starts in sewer water is destroyed by its
        // first step.
        washedAway = meets<objSewerWater>(position());
    }
    void step() override {
        if (washedAway)
            destroy();
        // With image_speed at 0, only this line advances the picture. It gains a tenth of a frame
        // a step and stops at the last one, so a sheet of 11 frames takes about 100 steps.
        image_index = approach(image_index, frameCount(sprite_index) - 1, 0.1);
    }
};

/// An arterial jet, which spatters the floor beneath its tip.
struct objBloodSquirt : Kind<objBloodSquirt> {
    static constexpr Traits traits{.depth = -1};

    double dir = 60; ///< The phase of its pulse.
    FIELDS(dir)

    void create() override {
        sprite_index = choose({sprBloodSquirt1, sprBloodSquirt2});
        image_yscale = randomSign();
        image_speed = random(0.15, 0.25);
        image_xscale = random(1, 1.5);
    }

    void step() override {
        const bool strong = sprite_index.get() == sprBloodSquirt1;
        // At the first phase of 60 and an image_xscale of 1, the reach is 3 + 12 * 0.866, about
        // 13.4 pixels, or twice that for the strong jet.
        const double reach = (3 + abs(12 * image_xscale * dsin(dir))) * (strong ? 2 : 1);
        const Point tip = position() + polar(reach, image_angle);
        // The limit on the phase belongs to the weak jet alone, which sheds no more smudges once
        // dir reaches 150.
        if (strong ? oneIn(12) : oneIn(24) && dir < 150)
            spray(kindOf<objSmudge>, tip, image_angle, 5, 0, 1);
        for (int n = randomCount(0, 2); n > 0; --n) {
            const Point at = around(tip, 3.5);
            paintBloodSpeck(at, around(image_angle, 7));
        }
        // The pulse is tied to the animation: an image_speed of 0.15 to 0.25 adds 2.4 to 4 degrees
        // a step.
        dir += 16 * image_speed;
    }

    void animationEnd() override { destroy(); }
};

void scrMeleeBlood(Point at) {
    const bool butcher = exists<objPigButcher>();
    throwSplats(at, butcher ? 6 : 2);
    throwSmudges(at, butcher ? 5 : 4);
    // A count of 0 spawns nothing, so the big stains appear only with the butcher.
    scatterBigBlood(at, butcher ? 3 : 0);
}

void scrBloodShot(Point at, int bullets, double direction) {
    // The splats keep the default full circle; only the smudges follow the shot. Two bullets make
    // five of each.
    throwSplats(at, 3 + bullets);
    throwSmudges(at, 3 + bullets, direction, 20);
}

void scrBloodShotDead(objPlayer& player, int bullets, double direction) {
    scrBloodShot(player.position(), bullets, direction);
    scatterBigBlood(player.position(), 3 + bullets);
    scrPlayerDieShot(player, direction, bullets);
}

void scrBloodShotSmoke(Point at, int bullets, double direction) {
    scrBloodShot(at, bullets, direction);
    puff(at, direction, redSmoke);
    if (oneIn(2))
        squirtBlood(at, random(360));
}

void bloodBurst(Point at, double angle) {
    throwSplats(at, 4, angle, 45);
    throwSmudges(at, 9, angle, 45);
    scatterBigBlood(at, 3);
}

void scatterBigBlood(Point at, int count) {
    for (int n = 0; n < count; ++n)
        spawn(kindOf<objBigBlood>, around(at, 12));
}

Instance& squirtBlood(Point at, double angle) {
    Instance& squirt = spawn(kindOf<objBloodSquirt>, at);
    // The jet's create() leaves image_angle alone, so the angle set here is the one its step()
    // aims by.
    squirt.image_angle = angle;
    return squirt;
}

REGISTER_KINDS(objBloodPool, objBloodSquirt);

} // namespace palmora
