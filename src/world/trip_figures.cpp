#include "assets/figures.hpp"
#include "combat/blood.hpp"
#include "world/scenery.hpp"

// What stands and lies about in the rooms of the trip.

namespace palmora {

namespace {

constexpr double corpseDepth = 4;

/// Answers the direction of the last piece.
double spillGuts(Point at) {
    scrMeleeBlood(at);
    scrMeleeBlood(at);
    double heading = 0;
    for (int i = 0; i < 4; ++i) {
        heading = random(360);
        spawn(kindOf<objIntestine>, at + polar(random(5, 21), heading));
    }
    return heading;
}

/// A plant whose tint swings between white and green. It may put out vines.
template <class Family>
struct Breathing : Extends<Breathing<Family>, Family> {
    using This = Breathing;
    using Base = Family;

    double dir = 0;
    FIELDS(dir)

    virtual KindId vines() const { return {}; }

    void create() override {
        dir = random(360);
        tint();
        if (vines())
            spawn(vines(), this->position()).image_angle = this->image_angle;
    }

    void step() override {
        dir += 2;
        tint();
    }

private:
    void tint() { this->image_blend = mix(colours::white, colours::mint, 0.2 * pulse(dir)); }
};

} // namespace

// The families by which the trail finds bushes, which it draws over the figures, and vines, which it draws under them.
struct objLSDBush : Kind<objLSDBush> {};
struct objLSDBushVines : Kind<objLSDBushVines> {};

/// A thicket that has burst through the floor.
struct objLSDBushBig : Kind<objLSDBushBig, Breathing<objLSDBush>> {
    static constexpr Traits traits{.sprite = sprLSDBushBig, .depth = -1};
    KindId vines() const override { return kindOf<objLSDBushBigVines>; }
};

/// A thicket that fills the corner of a room.
struct objLSDBushCorner : Kind<objLSDBushCorner, Breathing<objLSDBush>> {
    static constexpr Traits traits{.sprite = sprLSDBushCorner, .depth = -1};
    KindId vines() const override { return kindOf<objLSDBushCornerVines>; }
};

// What creeps out from under the two.
struct objLSDBushBigVines : Kind<objLSDBushBigVines, Breathing<objLSDBushVines>> {
    static constexpr Traits traits{.sprite = sprLSDBushBigVines, .depth = groundDepth};
};
struct objLSDBushCornerVines : Kind<objLSDBushCornerVines, objLSDBushVines> {
    static constexpr Traits traits{.sprite = sprLSDBushCornerVines, .depth = groundDepth};
};

/// The family of the dead who will not lie still.
struct objMafiaMovingCorpse : Kind<objMafiaMovingCorpse> {};

/// A gutted man who goes on writhing.
struct objMafiaCorpse1LSD : Kind<objMafiaCorpse1LSD, objMafiaMovingCorpse> {
    static constexpr Traits traits{.sprite = sprMafiaCorpse1LSD, .depth = corpseDepth};

    void create() override {
        image_speed = 0.125;
        image_index = wrap(random(100), frameCount(sprite_index));
        spillGuts(position());
    }
};

/// The family of the dead whose poses melt into one another. Each drawing moves them on.
struct objMafiaCorpse : Kind<objMafiaCorpse> {
    static constexpr Traits traits{.depth = corpseDepth};

    double dir = 0;
    FIELDS(dir)

    void draw() override {
        const int poses = frameCount(sprite_index);
        Look ghost = look();
        for (int pose = 0; pose < poses; ++pose) {
            ghost.alpha = pulse(dir + 360.0 * pose / poses);
            drawSprite(sprite_index, pose, position(), ghost);
        }
        dir += 2;
    }
};

/// Any one of them, gutted.
struct objMafiaCorpse4LSD : Kind<objMafiaCorpse4LSD, objMafiaCorpse> {
    void create() override {
        image_speed = 0;
        sprite_index = choose(
            {sprMafiaCorpse4LSD, sprMafiaCorpse5LSD, sprMafiaCorpse6LSD, sprMafiaCorpse7LSD, sprMafiaCorpse8LSD});
        image_angle = random(360);
        dir = spillGuts(position());
    }
};

/// A harmless figure who wanders through everything, drawn to the middle of the room.
struct objEnemyLSD : Kind<objEnemyLSD> {
    static constexpr Traits traits{.sprite = sprEMafiaWalkUnarmedLSD};
    static constexpr double turnStep = 10;

    double targetdir = 0;
    FIELDS(targetdir)

    void create() override {
        speed = 1;
        image_speed = 0.15;
    }

    void step() override {
        if (oneIn(80))
            targetdir = oneIn(3) ? random(360) : directionTo(position(), roomCentre());
        // He may turn the long way round.
        if (abs(targetdir - image_angle) > turnStep)
            image_angle = approach(image_angle, targetdir, turnStep);
        direction = image_angle;
    }
};

REGISTER_KINDS(objLSDBush, objLSDBushVines, objLSDBushBig, objLSDBushCorner, objLSDBushBigVines, objLSDBushCornerVines,
               objMafiaMovingCorpse, objMafiaCorpse1LSD, objMafiaCorpse, objMafiaCorpse4LSD, objEnemyLSD);

} // namespace palmora
