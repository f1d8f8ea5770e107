/*
 * Bullets and blows release the water held by an aquarium and an office cooler. The aquarium
 * breaks once, leaves a pool and drains by stepping through its frames. The cooler keeps its water
 * in life: holes drain it while they are drawn, and what is left sets both the water's opacity and
 * the size of the burst. Both props use their current sprite as the record of being broken, so a
 * change of sprite is also a change of state.
 */
#include "assets/props.hpp"
#include "assets/sounds.hpp"
#include "combat/bullets.hpp"
#include "combat/gore_layer.hpp"
#include "combat/launch.hpp"
#include "combat/melee.hpp"
#include "frame/sound.hpp"
#include "frame/walls.hpp"
#include "world/breakage.hpp"
#include "world/glass.hpp"

// Props that are full of water.

namespace palmora {

namespace {

void drainFurther(Instance& picture) {
    constexpr double drained = 8;
    // From frame 0 this takes 40 draws and then holds at frame 8. Callers keep image_speed at 0,
    // so that only this moves the frame.
    picture.image_index = approach(picture.image_index, drained, 0.2);
}

} // namespace

/// The pool that spreads from a smashed aquarium.
struct objAquariumWater : Kind<objAquariumWater> {
    static constexpr Traits traits{.sprite = sprAquariumWater, .depth = goreDepth - 1};

    void create() override { image_speed = 0; }
    void draw() override {
        drawSelf();
        drainFurther(*this);
    }
};

/// A fish tank whose glass faces right. A bullet breaks it and flies on.
struct objAquarium : Kind<objAquarium, objFurniture> {
    static constexpr Traits traits{.sprite = sprAquarium, .depth = 2, .solid = true};

    void create() override { image_speed = 0.125; }

    void step() override {
        // The check for breakage comes first, so the tank cannot smash again while something still
        // touches it.
        if (!isBroken() && (meets<objBullet>(position()) || meets<objEBullet>(position()) || swingReaches(*this)))
            smash();
    }

    void draw() override {
        drawShadow({});
        drawSelf();
        if (isBroken())
            drainFurther(*this);
    }

private:
    bool isBroken() const { return sprite_index.get() == sprAquariumBreak; }

    void smash() {
        spawn<objAquariumWater>(position()).image_angle = image_angle;
        playGlassSound();
        sound_play(sndAquarium);
        sprite_index = sprAquariumBreak;
        image_index = 0;
        image_speed = 0;
        blowOutFront(*this, {.facing = 0, .width = 42, .depth = 8});
    }
};

/// An office cooler. One bullet makes it spring a leak, and two at once burst it.
struct objWaterCooler : Kind<objWaterCooler, objFurniture> {
    static constexpr Traits traits{.sprite = sprTArnWaterCooler, .depth = 2, .solid = true};

    struct Hole {
        double shotdir = 0;
        double height = 0; ///< It streams while the water stands higher.
        double index = 0;  ///< The stream's frame.
        RECORD_FIELDS(shotdir, height, index)
    };

    double life = 100; ///< The water left.
    std::vector<Hole> shots;
    FIELDS(life, shots)

    void create() override { awaitBubble(); }
    void animationEnd() override { awaitBubble(); }
    void timer(int) override {
        // An alarm set before the burst can still go off, and would otherwise set the broken
        // cooler's frames running.
        if (!isBroken())
            image_speed = 0.15;
    }

    void step() override {
        for (const Hole& hole : shots)
            if (life > hole.height && oneIn(2))
                spawn(kindOf<objWaterSmudge>, position() + polar(12, hole.shotdir)).image_angle = random(360);
    }

    void draw() override {
        for (Hole& hole : shots)
            if (life > hole.height)
                stream(hole);
        drawShadow();
        Look water = look();
        // The water is laid over the empty cooler and thins as it drains: 40 left gives an alpha
        // of 0.4.
        water.alpha = isBroken() ? 0.5 : life * 0.01;
        drawSprite(isBroken() ? sprWaterCoolerBroken : sprWaterCoolerEmpty, image_index, position(), look());
        drawSprite(sprite_index, isBroken() ? 1 : image_index, position(), water);
    }

    void shot(Instance& bullet) {
        if (isBroken())
            return;
        // Half a step back along the flight, so that the hole faces the side the bullet came from.
        const Point entry = bullet.position() - bullet.velocity() * 0.5;
        // A hole's height is at most 50, so leaks alone stop draining a full cooler at about half
        // or less.
        if (absorbBullets(*this, bullet.kind()) < 2)
            shots.push_back({.shotdir = directionTo(position(), entry), .height = random(50)});
        else
            burst();
    }
    static void collisions(Collisions<objWaterCooler>& on) {
        on.touching<objBullet>(&objWaterCooler::shot);
        on.touching<objEBullet>(&objWaterCooler::shot);
    }

private:
    bool isBroken() const { return sprite_index.get() == sprWaterCoolerBroken; }

    // Holds the frame still until the alarm starts a bubble; the end of that animation comes back
    // here for the next wait.
    void awaitBubble() {
        image_speed = 0;
        alarm[0] = random(10, 310);
    }

    void stream(Hole& hole) {
        const Point at = position() + polar(6, hole.shotdir);
        drawSprite(sprWaterCoolerStream, hole.index, at + Point{0.5, 0.5},
                   {1.5, 1, hole.shotdir, colours::black, 0.25});
        drawSprite(sprWaterCoolerStream, hole.index, at, {1.5, 1, hole.shotdir});
        hole.index += 0.2;
        // Each open hole takes its own share, so two drain twice as fast. One hole at height 40
        // runs for about 600 draws from a full 100.
        life -= 0.1;
    }

    void burst() {
        if (life > 30)
            sound_play(sndWaterCooler);
        sound_play(sndDoorHit);
        // The spill scales with the water left: 100 gives 12 splats, 25 smudges and 5 big pools,
        // while 30 gives 3, 7 and 1. The shards do not depend on it.
        for (int n = floorToInt(life * 0.125); n > 0; --n)
            scatter(kindOf<objWaterSplat>, position(), 2, 4);
        for (int n = floorToInt(life * 0.25); n > 0; --n)
            spray(kindOf<objWaterSmudge>, position(), 180, 180, 3, 6);
        for (int n = floorToInt(life * 0.05); n > 0; --n)
            spawn(kindOf<objBigWater>, around(position(), 12));
        for (int n = 0; n < 16; ++n)
            burstFrom(kindOf<objPlasticShard>, position(), 5, 2, 5).image_index = randomIndex(12);
        // From here isBroken() holds, and shot() ignores further bullets.
        sprite_index = sprWaterCoolerBroken;
        image_index = 0;
        image_speed = 0;
    }
};

REGISTER_KINDS(objAquariumWater, objAquarium, objWaterCooler);

} // namespace palmora
