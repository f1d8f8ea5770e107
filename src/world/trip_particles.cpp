#include "world/trip_particles.hpp"

#include "combat/launch.hpp"
#include "world/blood_whirl.hpp"
#include "world/scenery.hpp"

namespace palmora {

using namespace colours;

/// A spark that a flame leaves, swelling as it slides.
struct objLSDPop : Kind<objLSDPop, objLSDParticle> {
    static constexpr Traits traits = showing(sprLSDPop1);

    double amount = 0;
    int h = 0;
    int life = 40;
    FIELDS(amount, h, life)

    void create() override {
        sprite_index = choose({sprLSDPop1, sprLSDPop2});
        image_angle = random(360);
        image_speed = 0.35;
        image_index = random(8);
        h = randomIndex(255);
        image_blend = hsv(h, 255, 255);
    }

    void step() override {
        if (oneIn(100) || life-- <= 0)
            return destroy();
        const Colour fire = mix(red, yellow, random(1));
        const Colour ember = mix(fire, black, random(1));
        image_blend = mix(ember, hsv(h, random(255), 255), amount);
        h = h < 250 ? h + 5 : 0;
        setScale(image_xscale + 0.05);
    }
};

void objLSDFlame::create() {
    sprite_index = sprLSDFlame;
    depth = showing(sprLSDFlame).depth;
    image_blend = randomHue(50);
    image_speed = 0;
    image_xscale = random(1, 1.33);
    image_yscale = random(1, 1.33);
}

void objLSDFlame::step() {
    const Colour soot = mix(grey, black, random(1));
    image_blend = mix(soot, randomHue(255), amount);
    if (image_index < 8) {
        image_index += random(0.25, 0.5);
    } else {
        shedPop();
        destroy();
    }
    if (oneIn(12))
        shedPop();
}

void objLSDFlame::shedPop() const {
    objLSDPop& pop = spawn<objLSDPop>(position());
    pop.setMotion(around(direction, 10), speed);
    pop.friction = 0.1;
    pop.amount = amount;
}

/// One arm of a whirl of blood, which swells until it fills the view.
struct objLSDBloodWhirl : Kind<objLSDBloodWhirl, objLSDParticle> {
    static constexpr Traits traits = showing(sprLSDBloodWhirl);

    void create() override {
        image_speed = 0;
        image_blend = red;
    }

    void step() override {
        image_index = approach(image_index, 4, 0.5);
        setScale(image_xscale * 1.06);
        image_blend = mix(red, maroon, random(0.2));
        if (image_xscale > 10 && oneIn(20))
            destroy();
    }
};

void scrCreateBloodWhirl(Point at) {
    for (int angle = 0; angle < 360; angle += 45)
        spawn<objLSDBloodWhirl>(at).image_angle = angle;
}

/// The fire that leaves an enemy who falls during the trip.
struct objMafiaFlameOut : Kind<objMafiaFlameOut, objLSDParticle> {
    static constexpr Traits traits = showing(sprMafiaFlameOut);

    void create() override {
        image_speed = 0.25;
        friction = 0.15;
    }
    void animationEnd() override { destroy(); }
};

/// A bird that rises at the camera.
struct objLSDBird : Kind<objLSDBird, objLSDParticle> {
    static constexpr Traits traits{.sprite = sprLSDBird, .depth = canopyDepth};

    int wait = 60; ///< Until it may vanish. At -100 it must.
    FIELDS(wait)

    void create() override {
        setScale(random(0.25, 0.5));
        image_speed = 0.25;
        image_index = random(frameCount(sprite_index));
    }

    void step() override {
        setMotion(around(direction, 2), speed * 1.04);
        image_angle = direction;
        setScale(image_xscale * 1.06);
        if (wait <= -100 || (wait <= 0 && oneIn(60)))
            destroy();
        --wait;
    }
};

/// Black smoke, over or under the figures.
struct objLSDSmoke : Kind<objLSDSmoke> {
    static constexpr Traits traits{.sprite = sprLSDSmoke};

    void create() override {
        image_speed = 0.5 - random(0.25);
        image_blend = black;
        depth = randomSign();
        image_angle = random(360);
        setScale(random(1, 1.5));
    }
    void step() override { image_alpha = 1 - image_index / 28; }
    void animationEnd() override { destroy(); }
};

namespace {

/// An edge of the tiger's den: a band of darkness that thins out into smoke.
struct FadingEdge : Extends<FadingEdge> {
    static constexpr double edgeDepth = -2;

    int add = 1; ///< The side toward which it fades: 1 is down or right.
    FIELDS(add)

    /// The unit vector down or to the right.
    virtual Point across() const = 0;

    void step() override {
        if (!oneIn(3))
            return;
        const Point along = Point{across().y, across().x} * random(160);
        objLSDSmoke& smoke = spawn<objLSDSmoke>(position() + along + across() * (64 * add + random(8)));
        smoke.setMotion(directionTo({}, across() * add), random(1));
    }

    void draw() override {
        Look copy = look();
        for (int i = 0; i < 32; ++i) {
            copy.alpha = min(1, 1 - (i - 16) * 0.0625);
            drawSprite(sprite_index, image_index, position() + across() * (4 * add * i), copy);
        }
    }
};

} // namespace

// The edges that run across the den, and up and down it.
struct objTigerFadeH : Kind<objTigerFadeH, FadingEdge> {
    static constexpr Traits traits{.sprite = sprTigerFadeH, .depth = edgeDepth};
    Point across() const override { return {0, 1}; }
};
struct objTigerFadeV : Kind<objTigerFadeV, FadingEdge> {
    static constexpr Traits traits{.sprite = sprTigerFadeV, .depth = edgeDepth};
    Point across() const override { return {1, 0}; }
};

REGISTER_KINDS(objLSDParticle, objLSDPop, objLSDFlame, objLSDBloodWhirl, objMafiaFlameOut, objLSDBird, objLSDSmoke,
               objTigerFadeH, objTigerFadeV);

} // namespace palmora
