/*
 * A soldier touched by flame passes through three stages here, each spawning the next where it
 * stands before destroying itself. First a burning figure runs blindly, curving, bouncing off
 * walls and shedding fire until its alarm runs out. It then hands its heading to a sinking body,
 * which plays its frames once and leaves an ordinary corpse with the same picture and angle.
 */
#include "assets/figures.hpp"
#include "combat/launch.hpp"
#include "enemies/corpse.hpp"
#include "enemies/drawing.hpp"
#include "enemies/roaming.hpp"
#include "frame/walls.hpp"

namespace palmora {

/// A burnt soldier who sinks to the ground and becomes a corpse.
struct objDyingBody : Kind<objDyingBody> {
    static constexpr Traits traits = objDeadBody::traits;

    void create() override { image_speed = 0; }

    void step() override {
        const int last = frameCount(sprite_index) - 1;
        // At 0.15 a step, a sprite of 7 frames takes about 40 steps to get from frame 0 to its
        // last, 6.
        image_index = approach(image_index, last, 0.15);
        if (below(image_index, last))
            return;
        objDeadBody& corpse = spawn<objDeadBody>(position());
        corpse.sprite_index = sprite_index;
        corpse.image_index = last;
        corpse.image_angle = image_angle;
        // Marking the pool as already left keeps objDeadBody::step from spawning blood under a
        // burnt man.
        corpse.bled = true;
        destroy();
    }
};

/// A soldier on fire. He is no danger any more, and runs about blindly until he drops.
struct objSoldierBurn : Kind<objSoldierBurn> {
    static constexpr Traits traits{.sprite = sprSoldierBurn, .mask = sprMask};

    double diradd = 0; ///< How far he veers in a step.
    FIELDS(diradd)

    void create() override {
        veer();
        alarm[0] = random(100, 200);
        image_speed = 0.25;
    }

    void step() override {
        direction += diradd;
        // The same turn is kept for about 20 steps on average, so he runs in curves and does not
        // jitter.
        if (oneIn(20))
            veer();
        if (oneIn(4))
            shed(kindOf<objFireBall>, random(1, 2));
        if (oneIn(3))
            shed(kindOf<objFlameSmoke>, random(0.5, 1.5));
        scrMoveSolidOn();
        reboundFromSolids(*this, 1);
        scrMoveSolidOff();
    }

    void timer(int) override {
        objDyingBody& body = spawn<objDyingBody>(position());
        body.sprite_index = choose({sprSoldierDieBurn1, sprSoldierDieBurn2, sprSoldierDieBurn3});
        body.image_angle = direction;
        destroy();
    }

    void draw() override {
        drawLegs(*this, sprSoldierLegs);
        Look turned = look();
        turned.angle = direction;
        drawSprite(sprite_index, image_index, position(), turned);
    }

private:
    void veer() { diradd = random(-8, 8); }

    void shed(KindId particle, double pace) {
        const Point spot = around(position(), 8);
        launch(particle, spot, random(360), pace);
    }
};

void objSoldier::catchFire(Instance& flame) {
    // He starts off the way the flame was flying; his own veering bends that course from the next
    // step.
    launch(kindOf<objSoldierBurn>, position(), flame.direction, 3);
    destroy();
}

REGISTER_KINDS(objDyingBody, objSoldierBurn);

} // namespace palmora
