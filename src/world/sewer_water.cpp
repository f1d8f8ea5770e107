/*
 * Water channels are drawn here as a row of equal sprites laid end to end, beside the pipe that
 * feeds them and the dark backdrop behind underground floors. The channel kinds share the parent's
 * creation and segment drawing; the small one replaces the draw to shift itself and to end in a
 * different piece. The pipe's rings and the backdrop's colours advance inside their draw methods,
 * so their pace is that of drawing. The backdrop also fades the shared global.blink.
 */
#include "world/sewer_water.hpp"

#include "world/backgrounds.hpp"
#include "world/scenery.hpp"

namespace palmora {

using namespace colours;

void objSewerWater::drawSegments(Point offset, Sprite lastSprite, double lastFrame) const {
    const Point downstream = polar(spriteInfo(sprite_index).height, image_angle - 90);
    // A vertical scale of 3 gives last = 2 and draws segments 0, 1 and 2. The scale is a count, so
    // it is kept out of the look passed below.
    const int last = roundToInt(image_yscale) - 1;
    for (int i = 0; i <= last; ++i)
        drawSprite(i == last ? lastSprite : sprite_index.get(), i == last ? lastFrame : image_index,
                   position() + offset + downstream * i, {.angle = image_angle, .colour = image_blend});
}

/// The main channel.
struct objSewerWaterLarge : Kind<objSewerWaterLarge, objSewerWater> {
    static constexpr Traits traits{.sprite = sprSewerWaterLarge, .depth = waterDepth};
};

/// A side channel.
struct objSewerWaterMedium : Kind<objSewerWaterMedium, objSewerWater> {
    static constexpr Traits traits{.sprite = sprSewerWaterMedium, .depth = waterDepth};
};

/// A gutter, which may end in a piece of its own, such as a grate.
struct objSewerWaterSmall : Kind<objSewerWaterSmall, objSewerWater> {
    static constexpr Traits traits{.sprite = sprSewerWaterSmall, .depth = waterDepth};

    Sprite sprite;               ///< Of the last segment, if that differs from the others,
    std::optional<double> index; ///< and its frame.
    double addx = 0, addy = 0;
    FIELDS(sprite, index, addx, addy)

    void create() override {
        Base::create();
        addx = image_angle == 180 ? -1 : 0;
        addy = image_angle == 90 ? -1 : 0;
    }
    void draw() override {
        // With no end piece set, the last segment falls back to the channel's own sprite and
        // running frame.
        drawSegments({addx, addy}, sprite ? sprite : sprite_index.get(), index.value_or(image_index));
    }
};

/// A pipe that spills into a channel.
struct objSewerPipeEnd : Kind<objSewerPipeEnd> {
    static constexpr Traits traits{.sprite = sprSewerOutflow, .depth = groundDepth};

    double ringindex = 0;
    FIELDS(ringindex)

    void create() override {
        image_speed = 0.15;
        image_index = randomIndex(5);
    }

    void draw() override {
        drawShadow();
        drawSprite(sprSewerPipeEnd, image_index, position(), look());
        drawSelf();
        drawSprite(sprSewerPipeRings, ringindex, position(),
                   {image_xscale, image_yscale, image_angle, mix(lime, darkGreen, 0.5), 1 - 0.2 * ringindex});
        // The rings fade from full alpha to about 0.34 at frame 3.3, then start over.
        ringindex = below(ringindex, 3.25) ? ringindex + 0.15 : 0;
    }
};

/// The black around underground floors, which flickers when someone dies.
struct objSewerBackground : Kind<objSewerBackground> {
    static constexpr Traits traits{.depth = backgroundDepth};

    double dir = 0;
    FIELDS(dir)

    void create() override { global.blink = 0; }

    void draw() override {
        dir += 0.25;
        const Colour tone = mix(mix(purple, maroon, 0.3 * pulse(3.12 * dir)), red, 0.125 - 0.125 * dsin(1.73 * dir));
        // The flash jitters between 0.2 and 0.6 of the blink, and at zero the backdrop is plain
        // black.
        const double flash = 0.6 * global.blink - random(0.4 * global.blink);
        drawRectangle(backgroundArea(), Tint::vertical(mix(black, tone, flash), black));
        global.blink = approach(global.blink, 0, 0.02);
    }
};

REGISTER_KINDS(objSewerWater, objSewerWaterLarge, objSewerWaterMedium, objSewerWaterSmall, objSewerPipeEnd,
               objSewerBackground);

} // namespace palmora
