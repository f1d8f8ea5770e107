#include "assets/combat.hpp"
#include "combat/launch.hpp"

// Fire, smoke, sparks and glints. They hurt nothing, and their art is pale so that the drawing can colour it.

namespace palmora {

namespace {

using namespace colours;

constexpr double particleDepth = -5;

/// Any colour on the first `reach` of the way from one to the other.
Colour flicker(Colour from, Colour to, double reach = 1) {
    return mix(from, to, random(reach));
}

Colour flameCore() {
    return flicker(flicker(white, yellow), orange);
}

} // namespace

/// A particle that trails its two previous frames in cooler colours.
struct Layered : Extends<Layered> {
    static constexpr Traits traits{.depth = particleDepth};

protected:
    void drawLayer(int framesBehind, Colour colour, double alpha = 1, Point offset = {}) const {
        if (framesBehind == 0 || image_index > framesBehind)
            drawSprite(sprite_index, image_index - framesBehind, position() + offset,
                       {image_xscale, image_yscale, image_angle, colour, alpha});
    }
};

/// A layered particle that swells through its frames and is gone at the last.
struct Billow : Extends<Billow, Layered> {
    double indexspeed = 0;
    double growth = 0;
    FIELDS(indexspeed, growth)

    void step() override {
        if (atLeast(image_index, frameCount(sprite_index) - 1))
            return destroy();
        image_index += indexspeed;
        image_xscale += growth * sign(image_xscale);
        image_yscale += growth * sign(image_yscale);
    }

protected:
    static constexpr double swelling = 0.005;

    void start(Sprite sprite, double framesPerStep, double scale) {
        sprite_index = sprite;
        image_speed = 0;
        indexspeed = framesPerStep;
        image_xscale = scale;
        image_yscale = scale * randomSign();
    }
};

/// An arc from a broken machine.
struct objElectricity : Kind<objElectricity, Layered> {
    void create() override {
        sprite_index = sprElectricity;
        image_speed = 0.5;
        image_angle = random(360);
        setScale(random(0.33, 0.99));
    }
    void animationEnd() override { destroy(); }
    void draw() override {
        const Blending light(Blend::Add);
        drawLayer(2, flicker(teal, navy));
        drawLayer(1, flicker(mint, teal));
        drawLayer(0, flicker(white, mint));
        for (int n = 0; n < 4; ++n) {
            const Point jitter = around(Point{}, 1);
            drawLayer(0, flicker(teal, navy), 1, jitter);
        }
    }
};

/// The heart of an explosion.
struct objFireBall : Kind<objFireBall, Billow> {
    void create() override {
        const double pace = random(0.75, 0.95);
        start(sprFireBall, pace, random(0.75, 1));
        image_angle = random(360);
    }
    void draw() override {
        drawLayer(2, flicker(orange, red, 0.5));
        drawLayer(1, flicker(yellow, orange));
        drawLayer(0, flameCore());
    }
};

/// The sooty edge of an explosion.
struct objFirePuff : Kind<objFirePuff, Billow> {
    void create() override {
        const Sprite sprite = choose({sprFirePuff1, sprFirePuff2, sprFirePuff2});
        const double pace = random(0.3, 0.5);
        start(sprite, pace, random(0.75, 1));
        growth = swelling;
    }
    void draw() override {
        drawLayer(2, flicker(maroon, darkGrey, 0.5));
        drawLayer(1, flicker(red, maroon));
        drawLayer(0, flameCore());
    }
};

/// A smoker's breath.
struct objSmokeExhale : Kind<objSmokeExhale, Billow> {
    void create() override {
        start(sprSmokeExhale, 0.2, 1);
        growth = swelling;
    }
    void draw() override {
        drawLayer(2, flicker(grey, darkGrey, 0.5), 0.25, {-2 * hspeed, 0});
        drawLayer(1, flicker(silver, grey), 0.5, {-hspeed, 0});
        drawLayer(0, flicker(white, silver), 0.5);
    }
};

/// A streak of light as long as it is fast, which pales as it dies.
struct Streak : Extends<Streak> {
    static constexpr Traits traits{.sprite = sprStreak, .depth = particleDepth};

    double alpha = 0; ///< What is left of its life, and of its fresh colour.
    FIELDS(alpha)

    void step() override {
        if (alpha <= 0)
            return destroy();
        alpha -= 0.05;
    }

protected:
    void start(double thinnest, double thickest) {
        friction = 0.25;
        alpha = random(0.5, 1);
        image_yscale = random(thinnest, thickest);
    }
    void drawStreak(Colour fresh, Colour spent) {
        image_xscale = speed * 0.5;
        image_blend = mix(flicker(white, spent), fresh, max(alpha, 0));
        const Blending light(Blend::Add);
        drawSelf();
    }
};

/// A spark from a broken machine.
struct objElectricSpark : Kind<objElectricSpark, Streak> {
    void create() override { start(0.25, 1); }
    void draw() override { drawStreak(teal, mint); }
};

/// An ember from an explosion.
struct objFireSpark : Kind<objFireSpark, Streak> {
    void create() override { start(0.5, 1.5); }
    void draw() override { drawStreak(red, yellow); }
};

/// What rises off a burning man: flame at first, then soot.
struct objFlameSmoke : Kind<objFlameSmoke> {
    static constexpr Traits traits{.sprite = sprFlameSmoke, .depth = particleDepth};
    static constexpr double sooty = 3, gone = 7;

    void create() override {
        image_speed = 0;
        image_blend = orange;
        image_angle = random(360);
    }
    void step() override {
        if (image_index >= gone)
            return destroy();
        image_index += 0.125;
        if (image_index == sooty)
            image_index += 0.125;
        image_blend = image_index < sooty ? mix(orange, red, image_index / sooty) : black;
    }
};

/// A glint of breaking glass.
struct objShine : Kind<objShine> {
    static constexpr Traits traits{.sprite = sprShine, .depth = particleDepth};

    double indexspeed = 0;
    FIELDS(indexspeed)

    void create() override {
        image_speed = 0;
        image_angle = random(360);
        setScale(random(0.5, 1));
        indexspeed = random(0.8, 1);
    }
    void step() override {
        if (image_index >= 8)
            return destroy();
        image_index += indexspeed;
        image_alpha = random(1);
    }
};

/// A twinkle on gold or frost, in its creator's colour.
struct objSparkle : Kind<objSparkle> {
    static constexpr Traits traits{.sprite = sprSparkle, .depth = particleDepth};

    void create() override {
        image_speed = 0.25;
        image_angle = random(360);
    }
    void animationEnd() override { destroy(); }
};

REGISTER_KINDS(objElectricity, objFireBall, objFirePuff, objSmokeExhale, objElectricSpark, objFireSpark, objFlameSmoke,
               objShine, objSparkle);

} // namespace palmora
