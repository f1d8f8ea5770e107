#include "world/scenery.hpp"

namespace palmora {

using namespace colours;

namespace {

void drawGlow(Point centre, double radius, Colour colour) {
    const Blending light(Blend::Add);
    drawCircle(centre, radius, colour, black);
}

/// Two frames of shade: where they are bright, the room is dark.
void drawLightMap(const Instance& map) {
    const Blending shade(Blend::Subtract);
    for (const int frame : {1, 0})
        drawSprite(map.sprite_index, frame, map.position(), map.look());
}

/// Three layers of haze that brighten and dim in turn.
struct Haze : Extends<Haze> {
    double dir = 0;
    FIELDS(dir)

    void create() override { dir = random(360); }
    void draw() override { drawHaze(sprite_index, 0.2); }

protected:
    /// Each layer flickers by up to that much toward teal.
    void drawHaze(Sprite layers, double chill) {
        const Blending light(Blend::Add);
        for (int layer = 0; layer < 3; ++layer) {
            const Colour colour = mix(black, mix(grey, teal, random(chill)), 0.6 + 0.4 * dcos(dir + 120 * layer));
            drawSprite(layers, layer, position(), tinted(*this, colour));
        }
        ++dir;
    }
};

void glintNowAndThen(const Box& area) {
    if (!oneIn(15))
        return;
    Instance& glint = spawn(kindOf<objSparkle>, randomPointIn(area));
    glint.image_blend = mix(mint, white, random(1));
}

} // namespace

/// The shade of the bar, which the trip does without.
struct objBarLight : Kind<objBarLight> {
    static constexpr Traits traits{.sprite = sprBarShade, .depth = lightingDepth};

    void draw() override {
        if (!exists<objLSD>())
            drawLightMap(*this);
    }
};

/// The shade of the mascots' den.
struct objFansHQLight : Kind<objFansHQLight> {
    static constexpr Traits traits{.sprite = sprDenShade, .depth = lightingDepth};

    void draw() override { drawLightMap(*this); }
};

/// One lamp in a room full of cigarette smoke.
struct objPiglight1 : Kind<objPiglight1, Haze> {
    static constexpr Traits traits{.sprite = sprLampShadow, .depth = lightingDepth};

    void draw() override {
        drawHaze(sprPigsmoke, 0);
        drawLightMap(*this);
    }
};

/// Rime on the floor of a cold store.
struct objBoatFrost : Kind<objBoatFrost, Haze> {
    static constexpr Traits traits{.sprite = sprBoatFrost, .depth = groundDepth};
};

/// The glittering mist over an open freezer.
struct objFreezerSmoke : Kind<objFreezerSmoke, Haze> {
    static constexpr Traits traits{.sprite = sprMallFreezerSmoke, .depth = -2};

    void step() override {
        const SpriteInfo& mist = spriteInfo(sprite_index);
        glintNowAndThen(Box{8, 8, mist.width * image_xscale - 8, mist.height * image_yscale - 8}.movedBy(position()));
    }
};

/// A stretch of floor that glitters with frost.
struct objFrostSparkle : Kind<objFrostSparkle> {
    double width = 0, height = 0;
    FIELDS(width, height)

    void step() override { glintNowAndThen({x, y, x + width, y + height}); }
};

/// A log fire in a stone hearth.
struct objFirePlace : Kind<objFirePlace> {
    static constexpr Traits traits{.sprite = sprHearthFlames, .depth = 2};

    void create() override { image_speed = 0.2; }

    void draw() override {
        drawSprite(sprTarnFirePlace, 0, position(), tinted(*this, mix(white, maroon, random(0.2))));
        drawSprite(sprite_index, image_index - 1, position(), tinted(*this, mix(yellow, orange, random(1))));
        drawSprite(sprite_index, image_index, position(), tinted(*this, mix(white, yellow, random(1))));
    }
};

/// A bed of plants under three grow lamps.
struct objMarijuanaCrop : Kind<objMarijuanaCrop> {
    static constexpr Traits traits{.sprite = sprMarijuanaCrop, .depth = -1};

    void create() override { image_speed = 0; }

    void draw() override {
        drawSpriteWithShadow(sprite_index, 0, position(), look());
        for (const double along : {-52, 0, 52}) {
            const double radius = random(36, 37);
            const Colour sodium = mix(yellow, orange, random(1));
            drawGlow({x + along, y}, radius, mix(sodium, white, random(0.2)));
        }
        drawSpriteWithShadow(sprite_index, 1, position(), look());
    }
};

/// A buzzing neon sign.
struct objCheapSign : Kind<objCheapSign> {
    static constexpr Traits traits{.sprite = sprCheapSign, .depth = canopyDepth};

    double index = 0; ///< The frame of its glow.
    FIELDS(index)

    void create() override { image_speed = 0.5; }

    void draw() override {
        drawSelf();
        const Blending light(Blend::Add);
        drawSprite(sprCheapSignGlow, index, position(), tinted(*this, grey));
        index += 0.2;
    }
};

/// The lodge's emblem, laid out in candles.
struct objLodgeLogoCandles : Kind<objLodgeLogoCandles> {
    static constexpr Traits traits{.sprite = sprLodgeLogoCandles, .depth = 3};

    void create() override { image_speed = 0.1; }

    void draw() override {
        drawSelf();
        drawGlow(position(), 64, darkGrey);
    }
};

/// A street lamp, which lights the ground to the south of it.
struct objStreetLight : Kind<objStreetLight> {
    static constexpr Traits traits{.sprite = sprStreetLight, .depth = canopyDepth};

    void create() override { image_speed = 0; }

    void draw() override {
        {
            const Blending light(Blend::Add);
            drawEllipse({x - 40, y - 22, x + 40, y + 100}, mix(mix(yellow, white, 0.5), black, 0.5), black);
        }
        drawSprite(sprite_index, 1, position(), look());
    }
};

REGISTER_KINDS(objBarLight, objFansHQLight, objPiglight1, objBoatFrost, objFreezerSmoke, objFrostSparkle, objFirePlace,
               objMarijuanaCrop, objCheapSign, objLodgeLogoCandles, objStreetLight);

} // namespace palmora
