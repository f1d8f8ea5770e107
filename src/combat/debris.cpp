#include "assets/combat.hpp"
#include "assets/figures.hpp"
#include "combat/gore_layer.hpp"
#include "combat/launch.hpp"
#include "frame/walls.hpp"

// Splinters of broken things, and what people drop.

namespace palmora {

namespace {

constexpr double debrisDepth = 1;
constexpr double droppedDepth = 3.5;

} // namespace

void Fragment::create() {
    image_angle = random(360);
    image_speed = 0;
    image_index = randomIndex(frameCount(sprite_index));
    friction = random(0.15, 0.25);
    diradd = randomSign();
}

/// A splinter that flashes white in flight and dims as it slows.
struct Shard : Extends<Shard, Fragment> {
    double maxspeed = 1;
    FIELDS(maxspeed)

    void create() override {
        Base::create();
        setScale(random(0.4, 1));
    }

    void draw() override {
        maxspeed = max(maxspeed, speed);
        const double flash = speed / maxspeed;
        Look how{image_xscale, image_yscale, image_angle, mix(colours::white, colours::silver, min(0.5 + flash, 1))};
        drawSprite(sprite_index, image_index, position(), how);
        if (speed == 0)
            return;
        how.alpha = flash;
        const Fog silhouette(colours::white);
        drawSprite(sprite_index, image_index, position(), how);
    }
};

/// Window glass.
struct objShard : Kind<objShard, Shard> {
    static constexpr Traits traits{.sprite = sprShard, .depth = debrisDepth};
};

/// The dark glass of a screen.
struct objTVShards : Kind<objTVShards, Shard> {
    static constexpr Traits traits{.sprite = sprTVShards, .depth = debrisDepth};
};

/// A piece of a bottle or a tub.
struct objPlasticShard : Kind<objPlasticShard, Shard> {
    static constexpr Traits traits{.sprite = sprPlasticShard, .depth = debrisDepth};

    void create() override {
        Base::create();
        wait = 10;
    }
};

/// A splinter of a door or a partition.
struct objWoodDebris : Kind<objWoodDebris, Fragment> {
    static constexpr Traits traits{.sprite = sprWoodDebris, .depth = debrisDepth};
};

/// A scorched piece of the drug lab.
struct objMethDebris : Kind<objMethDebris> {
    static constexpr Traits traits{.sprite = sprMethDebris, .depth = droppedDepth};

    void create() override {
        image_angle = random(360);
        friction = 0.2;
        image_speed = 0;
        image_index = randomIndex(frameCount(sprite_index));
    }
    void step() override { tumble(*this, 1); }
};

/// The mask that comes off a dying character. Its creator chooses the sprite.
struct objMaskDrop : Kind<objMaskDrop> {
    static constexpr Traits traits{.sprite = sprMaskDrop, .depth = droppedDepth};

    void create() override {
        friction = 0.2;
        image_speed = 0;
        image_index = randomIndex(2);
    }
    void step() override {
        tumble(*this, 3);
        keepOutOfWalls(*this);
    }
};

/// A soldier's rain poncho, settling on the ground.
struct objPoncho : Kind<objPoncho> {
    static constexpr Traits traits{.sprite = sprPoncho, .depth = 5};

    void create() override { image_speed = 0; }
    void step() override { image_index = approach(image_index, 3, 0.2); }
};

/// The pipe that rolls from the gang leader's hand.
struct objGangLeaderPipe : Kind<objGangLeaderPipe> {
    static constexpr Traits traits{.sprite = sprGangLeaderPipe, .depth = droppedDepth};
};

REGISTER_KINDS(objShard, objTVShards, objPlasticShard, objWoodDebris, objMethDebris, objMaskDrop, objPoncho,
               objGangLeaderPipe);

} // namespace palmora
