#include "assets/props.hpp"
#include "player/player.hpp"

namespace palmora {

namespace {

constexpr double doorDepth = -3;

} // namespace

/// A pair of leaves, 64 pixels wide, that part for whoever comes near. Their frame runs from shut to wide open.
struct SlidingDoors : Extends<SlidingDoors> {
    bool open = false;
    FIELDS(open)

    void create() override { image_speed = 0; }
    void step() override {
        open = senses(first<objPlayer>()) || senses(nearest(kindOf<objEnemy>, position()));
        image_index = approach(image_index, open ? frameCount(sprite_index) - 1 : 0, 0.5);
    }
    void draw() override { drawSpriteWithShadow(sprite_index, image_index, position(), look()); }

private:
    bool senses(const Instance* visitor) const { return visitor && distance(visitor->position(), {x + 32, y}) < 64; }
};

/// The glass doors of a shop.
struct objSlidingDoors : Kind<objSlidingDoors, SlidingDoors> {
    static constexpr Traits traits{.sprite = sprSlidingDoors, .depth = doorDepth};
};

/// The slow doors of a subway car.
struct objSubwayDoors : Kind<objSubwayDoors, SlidingDoors> {
    static constexpr Traits traits{.sprite = sprSubwayDoors, .depth = doorDepth};
};

/// A turnstile that hustles the player through, the way that it points. Solid means locked.
struct objSubwayGate : Kind<objSubwayGate> {
    static constexpr Traits traits{.sprite = sprSubwayGate, .depth = 1};

    Ref<objPlayer> target;
    FIELDS(target)

    void create() override { image_speed = 0; }

    void step() override {
        objPlayer* passenger = target.get();
        if (image_speed == 0 || !passenger || !overlaps(*passenger))
            return;
        passenger->moveBy(polar(3, image_angle));
        passenger->myxspeed = 0;
        passenger->myyspeed = 0;
    }

    void animationEnd() override {
        image_speed = 0;
        target = {};
    }

    void admit(objPlayer& player) {
        if (solid)
            return;
        image_speed = 0.15;
        target = player;
    }
    static void collisions(Collisions<objSubwayGate>& on) { on.touching<objPlayer>(&objSubwayGate::admit); }
};

REGISTER_KINDS(objSlidingDoors, objSubwayDoors, objSubwayGate);

} // namespace palmora
