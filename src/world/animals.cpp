/*
 * Moves the small animals, which alternate between resting and stirring: an alarm ends a rest, and
 * the end of an animation usually begins the next one. The crab and the wild parrot flee from a
 * player who comes close, the gull from bullets, while the cat and the tame parrot take no notice
 * of either. Whether an animal is fleeing is not stored but read from its speed or sprite, so
 * changing a pace or a sprite can change its behaviour too.
 */
#include "combat/launch.hpp"
#include "player/player.hpp"
#include "world/scenery.hpp"

namespace palmora {

namespace {

constexpr double animalDepth = 0.5; ///< On top of the furniture, under people.
constexpr double parrotRate = 0.125;

/// Null unless he is that close.
const objPlayer* playerWithin(double range, const Instance& animal) {
    const objPlayer* player = first<objPlayer>();
    return player && distance(player->position(), animal.position()) < range ? player : nullptr;
}

Sprite anyParrotIdle() {
    return choose({sprParrotIdle1, sprParrotIdle2, sprParrotIdle3});
}

double parrotRest() {
    return random(80, 200);
}

} // namespace

/// A crab that potters about the top of the beach, and runs off for good when the player comes.
struct objCrab : Kind<objCrab> {
    static constexpr Traits traits{.sprite = sprCrabIdle, .depth = animalDepth};
    // Room coordinates. Only a fleeing crab may leave through the top edge.
    static constexpr Box patch{180, 8, 276, 48};

    void create() override { rest(0); }

    void timer(int) override {
        // The alarm is not set again, so nothing calls a fleeing crab back to rest.
        if (isFleeing())
            return;
        if (oneIn(2))
            return rest(0.1);
        // One of the headings 0, 90, 180 and 270. At 0.5 a step for 30 to 90 steps it covers 15 to
        // 45, unless it turns at an edge.
        scuttle(90 * randomIndex(4), 0.5, 0.15);
        alarm[0] = random(30, 90);
    }

    void step() override {
        // A pace of 1.5 passes the limit in isFleeing(), so the crab keeps running after the
        // player has moved away.
        if (playerWithin(48, *this))
            scuttle(90, 1.5, 0.25);
        if (x < patch.left)
            hspeed = abs(hspeed);
        if (x > patch.right)
            hspeed = -abs(hspeed);
        if (y > patch.bottom)
            vspeed = -abs(vspeed);
        if (y < patch.top && !isFleeing())
            vspeed = abs(vspeed);
        image_angle = direction;
    }

    void animationEnd() override {
        // The idle animation plays once and stops, while the walk goes on looping.
        if (sprite_index.get() == sprCrabIdle)
            image_speed = 0;
    }

private:
    // Sits between the scuttling pace of 0.5 and the fleeing pace of 1.5, and both must stay on
    // their sides of it.
    bool isFleeing() const { return speed >= 1; }

    void rest(double frameRate) {
        sprite_index = sprCrabIdle;
        image_index = 0;
        image_speed = frameRate;
        speed = 0;
        alarm[0] = random(100, 300);
    }

    void scuttle(double heading, double pace, double frameRate) {
        sprite_index = sprCrabWalk;
        image_speed = frameRate;
        setMotion(heading, pace);
    }
};

/// A sleeping cat that looks up now and then.
struct objCat : Kind<objCat> {
    static constexpr Traits traits{.sprite = sprTArnCat, .depth = animalDepth};

    void create() override { image_speed = 0.065; }
    void animationEnd() override {
        // At the end of a sleeping loop there is one chance in eight of waking. The waking
        // animation plays once and leads back to sleep.
        sprite_index = sprite_index.get() == sprTArnCat && oneIn(8) ? sprCatWake : sprTArnCat;
    }
};

/// A tame parrot that fidgets on its perch.
struct objGeneralParrot : Kind<objGeneralParrot> {
    static constexpr Traits traits{.sprite = sprParrotIdle1, .depth = animalDepth};

    void create() override {
        image_speed = parrotRate;
        image_angle = random(360);
    }

    void animationEnd() override {
        image_speed = 0;
        alarm[0] = parrotRest();
    }

    void timer(int) override {
        if (speed != 0)
            return;
        sprite_index = anyParrotIdle();
        // Turns from its present angle, not a fixed one, so over time it may come to face any way.
        image_angle = around(image_angle, 30);
        image_speed = parrotRate;
    }
};

/// A wild parrot that struts about, and flies off when the player comes near.
struct objParrot : Kind<objParrot> {
    static constexpr Traits traits{.sprite = sprParrotIdle1, .depth = animalDepth};
    // Separates flying from strutting, which is done at 1.
    static constexpr double takeOffSpeed = 2;

    void create() override { image_speed = parrotRate; }

    void step() override {
        if (const objPlayer* player = playerWithin(96, *this)) {
            // Heads straight away from him. This repeats while he is near, so a bird in flight
            // keeps the speed it has gained.
            setMotion(directionTo(player->position(), position()), speed == 0 ? takeOffSpeed : speed.get());
            sprite_index = sprParrotFly;
            depth = canopyDepth;
        }
        if (speed >= takeOffSpeed) {
            // From 2 it takes about 30 steps to reach 5, and the wings quicken from 0.2 to 0.5
            // frames a step.
            if (below(speed, 5))
                speed += 0.1;
            image_speed = speed * 0.1;
            image_angle = direction;
        }
        if (!roomArea(30).contains(position()))
            destroy();
    }

    void animationEnd() override {
        if (speed >= takeOffSpeed)
            return;
        image_speed = 0;
        // Holds the last frame, since the animation would otherwise have wrapped to its first.
        image_index = frameCount(sprite_index) - 1;
        if (sprite_index.get() != sprParrotFly) {
            // A strut therefore lasts as long as one run of the walking animation.
            speed = 0;
            alarm[0] = parrotRest();
        }
    }

    void timer(int) override {
        if (speed != 0)
            return;
        // Values 0 to 3 out of 0 to 6: it walks four times in seven and fidgets in place
        // otherwise.
        const bool walks = randomIndex(7) < 4;
        sprite_index = walks ? sprParrotWalk : anyParrotIdle();
        image_index = 0;
        image_speed = parrotRate;
        if (walks) {
            setMotion(random(360), 1);
            image_angle = direction;
        }
    }
};

/// A gull that preens until the first shot.
struct objSeagull : Kind<objSeagull> {
    static constexpr Traits traits{.sprite = sprTArnSeagull, .depth = -5}; // It also perches on walls.
    static constexpr double longestRest = 320;

    void create() override {
        image_speed = 0;
        image_angle = random(360);
        alarm[0] = random(longestRest);
    }

    void timer(int) override {
        if (isFlying())
            return;
        alarm[0] = random(longestRest);
        sprite_index = choose({sprTArnSeagull, sprSeagullIdle2});
        image_speed = 0.15;
    }

    void step() override {
        // A bullet from either side counts, wherever it is. The sprite test keeps a flying gull
        // from taking off again.
        if (isOneOf(sprite_index.get(), sprTArnSeagull, sprSeagullIdle2) && exists<objBullet, objEBullet>())
            takeOff();
        if (!isFlying())
            return;
        // Gravity points roughly along its flight and adds 0.1 a step, so without this cap the
        // gull would go on accelerating.
        speed = min(speed, 4.5);
        image_index += 0.075 * speed;
        // Measured against the view, not the room, so a gull that takes off out of sight is
        // removed in the same step.
        if (!bounds().overlaps(viewArea()))
            destroy();
    }

    void animationEnd() override {
        if (!isFlying())
            image_speed = 0;
    }

    void draw() override { drawSpriteWithShadow(sprite_index, image_index, position(), look()); }

private:
    bool isFlying() const { return sprite_index.get() == sprSeagullFly; }

    void takeOff() {
        sprite_index = sprSeagullFly;
        depth = canopyDepth;
        setMotion(image_angle, 1.5);
        gravity = 0.1;
        // Up to 10 degrees off the heading, which bends the path a little and differs from gull to
        // gull.
        gravity_direction = around(direction, 10);
    }
};

REGISTER_KINDS(objCrab, objCat, objGeneralParrot, objParrot, objSeagull);

} // namespace palmora
