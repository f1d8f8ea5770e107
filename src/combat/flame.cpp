/*
 * Makes a stream of fire out of separate flames that fly, grow and shed burning blobs. An emitter
 * calls shootFlame with its own record of the last flame, which links each new flame to the one
 * before. The flames use that link to turn toward their predecessor, and end on a timer or on
 * touching an obstacle.
 */
#include "combat/flame.hpp"

#include "assets/combat.hpp"
#include "combat/launch.hpp"

namespace palmora {

/// One tongue of the flamethrower's stream. It reaches toward the one before it, so that the stream looks joined.
struct objFlame : Kind<objFlame> {
    static constexpr Traits traits{.sprite = sprFlame};

    // Empty for the first flame of a stream. Such a flame keeps the angle it was launched with.
    Ref<> target;
    FIELDS(target)

    void create() override {
        image_speed = 0.2;
        image_index = randomIndex(frameCount(sprite_index));
        depth = random(-1, 1);
        // The longest that a flame lasts, in steps, unless it bursts first.
        alarm[0] = 30;
    }
    void timer(int) override { destroy(); }

    void step() override {
        // Aimed anew at each step, since both flames move. Once the earlier one is gone, the last
        // angle stays.
        if (const Instance* earlier = target.get())
            image_angle = directionTo(position(), earlier->position());
        image_xscale += 0.01;
        // Widens four times as fast as it lengthens: 30 steps add 1.2 here and 0.3 to the length.
        image_yscale += 0.04;
        image_blend = mix(colours::white, colours::orange, random(0.5));
        if (oneIn(3))
            launch(kindOf<objFireBallFlame>, position(), around(direction, 10), 6);
    }

    void draw() override {
        const Look rim{image_xscale, image_yscale * 1.12, image_angle, mix(colours::orange, colours::red, random(0.5)),
                       0.8};
        // Drawn before the flame itself and 12% wider, so that it shows only as a glow along the
        // edges.
        drawSprite(sprite_index, randomIndex(4), position(), rim);
        drawSelf();
        Look tip = look();
        tip.angle = random(360);
        // Sits at the far end, which moves out as the flame grows: 28 pixels at a scale of 1, 36.4
        // at 1.3.
        drawSprite(sprFireBallFlame, 0, position() + polar(28 * image_xscale, image_angle), tip);
    }

    void burst() {
        for (int n = 0; n < 3; ++n)
            scatter(kindOf<objFireBallFlame>, position(), 0.2, 1.2);
        destroy();
    }
    static void collisions(Collisions<objFlame>& on) {
        on.touching<objWall>(&objFlame::burst);
        on.touching<objSolid>(&objFlame::burst);
        on.touching<objEditorDoorV>(&objFlame::burst);
        on.touching<objGlassPanel>(&objFlame::burst);
    }
};

/// A burning blob that a flame sheds.
struct objFireBallFlame : Kind<objFireBallFlame> {
    static constexpr Traits traits{.sprite = sprFireBallFlame};

    double diradd = 0; ///< Its spin.
    FIELDS(diradd)

    void create() override {
        image_angle = random(360);
        image_xscale = random(0.9, 1.1);
        image_yscale = random(0.9, 1.1);
        depth = random(-1, 1);
        image_speed = random(0.25, 0.5);
        friction = 0.1;
        diradd = random(-4, 4);
    }
    void step() override { image_angle += diradd; }
    void animationEnd() override { destroy(); }
};

/// A nozzle for trying the stream out: it fires at the pointer while the left button is held.
struct objFlamer : Kind<objFlamer> {
    Ref<> lastflame;
    FIELDS(lastflame)

    void keyHeld(Key key) override {
        if (key == Key::MouseLeft)
            shootFlame(position(), directionTo(position(), pointerInRoom()), lastflame);
    }
};

void shootFlame(Point nozzle, double aim, Ref<>& lastflame) {
    objFlame& flame = *launchFacing(kindOf<objFlame>, nozzle, around(aim, 1), 8).as<objFlame>();
    // Must come before lastflame is overwritten, or the flame would have itself as its target.
    flame.target = lastflame;
    lastflame = flame;
}

REGISTER_KINDS(objFlame, objFireBallFlame, objFlamer);

} // namespace palmora
