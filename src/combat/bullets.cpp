/*
 * Decides how bullets look and how they end. Both sides' bullets share the glow, the cracking of
 * glass and the shatter into smoke and sparks, and each side adds its own rules for walls, doors
 * and the edge of the room. Targets do not go through those collisions: they ask bulletsHitting
 * which bullets touch them, or have absorbBullets turn these into smoke and count them.
 */
#include "combat/bullets.hpp"

#include "assets/combat.hpp"
#include "combat/launch.hpp"
#include "world/door.hpp"
#include "world/glass.hpp"

namespace palmora {

/// A tracer that cracks the glass it passes, and ends on a wall in smoke and sparks.
struct Bullet : Extends<Bullet> {
    static constexpr Traits traits{.sprite = sprBullet, .depth = -2};

    void draw() override {
        image_blend = mix(colours::white, colours::yellow, random(1));
        const Blending light(Blend::Add);
        drawSelf();
    }

    // The crack is placed half a step back along the flight: 10 pixels behind a bullet that moves
    // 20 a step.
    void pierce(Glass& glass) { glass.crack(position() - velocity() * 0.5, direction); }
    static void collisions(Collisions<Bullet>& on) {
        on.touching<objGlassPanel>(&Bullet::pierce);
        on.touching<objMakeUpMirror>(&Bullet::pierce);
    }

protected:
    bool isBeyondRoom(double margin) const {
        return x < -margin || y < -margin || x > roomWidth() + margin || y > roomHeight() + margin;
    }

    void shatter(Point sparksFrom) {
        const double soot = random(0.5);
        // Both colours use the same random value, so the puff darkens as a whole.
        const Smoke dust{mix(colours::grey, colours::darkGrey, soot), mix(colours::darkGrey, colours::black, soot)};
        puff(position(), direction - 180, dust).image_angle = direction;
        for (int n = randomCount(4, 6); n > 0; --n) {
            const double heading = around(image_angle - 180, 65);
            // Drawing a random number below a random limit favours slow sparks. A force of 3 gives
            // speeds from 2 to 5, and no spark exceeds 7.
            const double force = random(5);
            launchFacing(kindOf<objSpark>, sparksFrom + polar(8, heading), heading, 2 + random(force));
        }
        destroy();
    }
};

/// The player's bullet. It nudges the door that stops it.
struct objBullet : Kind<objBullet, Bullet> {
    void step() override {
        if (isBeyondRoom(100))
            destroy();
        if (sprite_index.get() == sprBulletLSD) {
            // This bullet wavers, as each step turns it from its latest heading and not from the
            // first one. It also widens, by 1 in image_yscale over 25 steps.
            direction = around(direction, 5);
            image_angle = direction;
            image_yscale += 0.04;
        }
    }

    /// An enemy who stands against the wall takes the bullet first.
    void hitWall() {
        if (!meets<objEnemy>(position()))
            shatter(position());
    }
    void hitDoor(objEditorDoorV& door) {
        hitWall();
        // A bullet that hitWall() spared for an enemy must not move the door, so the nudge depends
        // on whether it shattered. The door is handed the bullet after destroy(), so the instance
        // still has to be readable here.
        if (!alive())
            door.nudge(*this);
    }
    static void collisions(Collisions<objBullet>& on) {
        on.touching<objWall>(&objBullet::hitWall);
        on.touching<objSolid>(&objBullet::hitWall);
        on.touching<objEditorDoorV>(&objBullet::hitDoor);
    }
};

/// An enemy's bullet. It flies through doors and through other enemies.
struct objEBullet : Kind<objEBullet, Bullet> {
    void draw() override {
        Base::draw();
        // An enemy's bullet goes as soon as its position is outside the room, while the player's
        // flies on for another 100 pixels.
        if (isBeyondRoom(0))
            destroy();
    }

    // The sparks start from a step ahead of the bullet, unlike those of the player's bullet, which
    // start from where it is.
    void hitWall() { shatter(position() + velocity()); }
    static void collisions(Collisions<objEBullet>& on) {
        on.touching<objWall>(&objEBullet::hitWall);
        on.touching<objSolid>(&objEBullet::hitWall);
    }
};

/// A spark off a wall, which shortens as it slows.
struct objSpark : Kind<objSpark> {
    static constexpr Traits traits{.sprite = sprSpark, .depth = -5};

    void create() override {
        friction = 0.5;
        image_speed = 0;
    }
    void step() override {
        // The speed itself picks the picture. With a friction of 0.5, a spark launched at 4 falls
        // below 1 after seven losses and is destroyed.
        image_index = speed;
        if (speed < 1)
            destroy();
    }
    void draw() override {
        image_blend = mix(colours::white, colours::yellow, random(0.5));
        const Blending light(Blend::Add);
        drawSelf();
    }
};

/// A spent case, which skitters to rest and becomes part of the floor.
struct objShell : Kind<objShell> {
    static constexpr Traits traits{.sprite = sprUziShell, .depth = 1};

    void create() override {
        image_angle = random(360);
        friction = 0.2;
    }
    void step() override { tumble(*this, 1); }
};

std::vector<Instance*> bulletsHitting(Instance& target, KindId bullets, double maskScale) {
    // The target is scaled only for the query. Both scales must be put back before any return, or
    // the target would stay resized and grow again with the next call.
    const Point scale{target.image_xscale, target.image_yscale};
    target.image_xscale *= maskScale;
    target.image_yscale *= maskScale;
    std::vector<Instance*> hits = target.allMeeting(bullets, target.position());
    target.image_xscale = scale.x;
    target.image_yscale = scale.y;
    return hits;
}

int absorbBullets(Instance& target, KindId bullets, Smoke smoke, double maskScale) {
    const std::vector<Instance*> hits = bulletsHitting(target, bullets, maskScale);
    for (Instance* bullet : hits) {
        // The puff reads the bullet's position and angle, so it comes before destroy().
        puff(bullet->position(), bullet->image_angle, smoke);
        bullet->destroy();
    }
    return static_cast<int>(hits.size());
}

REGISTER_KINDS(objBullet, objEBullet, objSpark, objShell);

} // namespace palmora
