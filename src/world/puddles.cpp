/*
 * Water on the floor, from splashes at the player's feet to pools and puddles. objWaterSteps turns
 * the player's leg animation into splashes without checking the ground; each splash finds out for
 * itself whether it lies in sewer water. Pools and puddles work on their own.
 */
#include "assets/props.hpp"
#include "player/player.hpp"
#include "world/scenery.hpp"

namespace palmora {

/// What a foot throws up in sewer water. Anywhere else it is gone before it is seen.
struct objWaterSplash : Kind<objWaterSplash> {
    static constexpr Traits traits{.sprite = sprWaterSplash, .depth = groundDepth};

    void create() override {
        image_speed = 0;
        image_angle = random(360);
        image_blend = colours::lime;
        visible = meets<objSewerWater>(position());
    }

    void step() override {
        // On dry ground the splash goes at its first step. Otherwise the frame reaches 5 after 20
        // steps, and the next one destroys it.
        if (!visible || image_index >= 5)
            return destroy();
        image_index += 0.25;
        image_blend = mix(colours::lime, colours::darkGreen, random(0.25));
    }

    void draw() override {
        Look fading = look();
        fading.alpha -= 0.17 * image_index;
        for (const Sprite layer : {sprite_index.get(), sprWaterRing})
            drawSprite(layer, image_index, position(), fading);
    }
};

/// Watches the player's legs, and splashes wherever a foot comes down.
struct objWaterSteps : Kind<objWaterSteps> {
    void step() override {
        const objPlayer* player = livingPlayer();
        if (!player)
            return;
        const double advance = (abs(player->myxspeed) + abs(player->myyspeed)) * 0.1 * player->factor;
        // Taking advance off legindex gives its value a step ago, so only the step that crosses a
        // footfall counts: 4.2 with an advance of 0.5 was 3.7, below 4, and splashes. Standing
        // still makes advance 0, and nothing can cross.
        for (const auto& [footfall, side] : {std::pair{4, 5}, std::pair{12, -5}})
            if (atLeast(player->legindex, footfall) && below(player->legindex - advance, footfall))
                spawn<objWaterSplash>(player->position() + rotated({11, side * player->left}, player->legdir));
    }
};

/// Spilt water that spreads and soaks in.
struct objWaterPool : Kind<objWaterPool> {
    static constexpr Traits traits{.sprite = sprWaterPool, .depth = groundDepth};

    void create() override {
        image_speed = 0;
        image_angle = random(360);
        image_alpha = 0.75;
    }

    void step() override {
        image_index = approach(image_index, frameCount(sprite_index) - 1, 0.25);
        // Fading from 0.75 takes about 50 steps and then stops, so a faint pool stays behind.
        if (above(image_alpha, 0.25))
            image_alpha -= 0.01;
    }
};

/// Standing water.
struct objWaterPuddle : Kind<objWaterPuddle> {
    static constexpr Traits traits{.sprite = sprWaterPuddle, .depth = groundDepth};

    void create() override {
        image_speed = 0;
        image_index = randomIndex(frameCount(sprite_index));
        image_alpha = 0.35;
    }
};

REGISTER_KINDS(objWaterSplash, objWaterSteps, objWaterPool, objWaterPuddle);

} // namespace palmora
