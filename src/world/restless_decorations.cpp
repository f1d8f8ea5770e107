#include "assets/props.hpp"
#include "combat/launch.hpp"
#include "frame/walls.hpp"
#include "world/breakage.hpp"

// Decorations that glint, tremble, wave or spark by themselves.

namespace palmora {

/// Bullion that catches the light now and then.
struct Gold : Extends<Gold, objDecoration> {
    void create() override {
        image_speed = 0;
        image_index = randomIndex(5);
        image_angle = random(360);
    }
    void draw() override { drawSpriteWithShadow(sprite_index, image_index, position(), look()); }

protected:
    void glint(double rarity, double reach) const {
        if (!oneIn(rarity))
            return;
        Instance& sparkle = spawn(kindOf<objSparkle>, around(position(), reach));
        sparkle.image_blend = mix(colours::yellow, colours::white, random(1));
    }
};

/// A single bar.
struct objGoldBar : Kind<objGoldBar, Gold> {
    static constexpr Traits traits{.sprite = sprGoldBar, .depth = 1};
    void step() override { glint(200, 2); }
};

/// A pile of bars.
struct objGoldStack : Kind<objGoldStack, Gold> {
    static constexpr Traits traits{.sprite = sprGoldStack, .depth = 1};
    void step() override { glint(25, 8); }
};

/// A parked helicopter, whose blades tremble in the wind.
struct objHelicopter : Kind<objHelicopter, objFurniture> {
    static constexpr Traits traits{.sprite = sprHelicopter, .depth = -1, .solid = true};

    double angle = 0; ///< Where the blades rest.
    double shake = 0;
    FIELDS(angle, shake)

    void create() override { angle = random(360); }
    void step() override {
        if (!oneIn(60))
            shake = random(0.1);
        if (shake > 0)
            shake -= 0.01;
    }
    void draw() override {
        drawShadow();
        drawSprite(sprHelicopterBlades, image_index, position() + Point{3, 3}, blades().shadow());
        drawSelf();
        drawSprite(sprHelicopterBlades, image_index, position(), blades());
    }

private:
    Look blades() const {
        return {image_xscale, image_yscale, around(angle, abs(shake) / 2), image_blend, image_alpha};
    }
};

/// A flag that a gust lifts every ten seconds. The gust runs down a row of them.
struct objRussianFlag : Kind<objRussianFlag, objDecoration> {
    static constexpr Traits traits{.sprite = sprRussianFlag, .depth = -5};

    void create() override {
        image_speed = 0;
        alarm[0] = (x + y) * 0.4;
    }
    void timer(int) override {
        image_speed = 0.2;
        alarm[0] = 600;
    }
    void animationEnd() override { image_speed = 0; }
};

/// A pawnshop's neon sign.
struct objStuffSign : Kind<objStuffSign, objDecoration> {
    static constexpr Traits traits{.sprite = sprStuffSign, .depth = -5};

    double index = 0; ///< The glow's frame.
    FIELDS(index)

    void create() override { image_speed = 0.5; }
    void draw() override {
        drawSelf();
        const Blending light(Blend::Add);
        drawSprite(sprStuffSignGlow, index, position(), {image_xscale, image_yscale, image_angle, colours::grey});
        index += 0.2;
    }
};

/// A coil of the power plant, which crackles along its length every few seconds.
struct objPowerPlantTesla : Kind<objPowerPlantTesla, objFurniture> {
    static constexpr Traits traits{.sprite = sprPowerPlantTesla, .depth = 2, .solid = true};

    bool on = false;
    double life = 0; ///< Steps left of the burst.
    FIELDS(on, life)

    void create() override { alarm[0] = random(100, 300); }
    void timer(int) override {
        on = true;
        alarm[0] = random(200, 400);
        life = random(30, 90);
    }
    void step() override {
        if (!on)
            return;
        const Point arcAt = anywhereOnAxis();
        crackle(position(), arcAt, anywhereOnAxis(), 5, -1);
        if (life > 0)
            --life;
        else
            on = false;
    }
    void draw() override {
        drawShadow({3, 3});
        drawSelf();
    }

private:
    Point anywhereOnAxis() const { return position() + polar(random(-16, 16), image_angle); }
};

REGISTER_KINDS(objGoldBar, objGoldStack, objHelicopter, objRussianFlag, objStuffSign, objPowerPlantTesla);

} // namespace palmora
