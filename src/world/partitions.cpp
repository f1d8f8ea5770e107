/*
 * Wall sections that bullets chip or bring down. Both orientations share the behaviour in
 * Partition, and isHorizontal tells them apart where the axis matters. Each bullet contact goes to
 * shot, which either collapses the section or, seven times in eight, throws a single chip; the
 * bullet itself is left alone.
 */
#include "assets/building.hpp"
#include "assets/props.hpp"
#include "combat/launch.hpp"
#include "enemies/walking.hpp"
#include "frame/walls.hpp"

namespace palmora {

/// A section of unfinished wall. It stops walking, but neither sight nor bullets, and a volley blows it apart.
struct Partition : Extends<Partition> {
    static constexpr double length = 32;
    static constexpr int bulletsWithstood = 3;

    void create() override { image_speed = 0; }
    void draw() override { drawSpriteWithShadow(sprite_index, image_index, position(), look()); }

    void shot(Instance& bullet) {
        // Counts the bullets of this one's kind that touch the section now, not hits over time:
        // four together bring it down, while three leave it standing whatever came before.
        if (std::ssize(allMeeting(bullet.kind(), position())) > bulletsWithstood)
            collapse(bullet);
        else if (!oneIn(8))
            chip(isHorizontal() ? Point{bullet.x, y} : Point{x, bullet.y}, bullet.direction);
    }
    static void collisions(Collisions<Partition>& on) {
        on.touching<objBullet>(&Partition::shot);
        on.touching<objEBullet>(&Partition::shot);
    }

private:
    bool isHorizontal() const { return is<objRenovationWallH>(); }

    static void chip(Point at, double heading) {
        const double direction = around(heading, 10);
        launch(kindOf<objWoodDebris>, at, direction, random(2, 5)).sprite_index = sprRenovationWallDebris;
    }

    void collapse(const Instance& bullet) {
        const Point along = isHorizontal() ? Point{1, 0} : Point{0, 1};
        // The debris keeps the bullet's way across the wall: for a horizontal section, downward
        // flight (vspeed > 0) gives 270, anything else 90.
        const double onward = isHorizontal() ? (bullet.vspeed > 0 ? 270 : 90) : (bullet.hspeed > 0 ? 0 : 180);
        for (int n = 0; n < 15; ++n)
            chip(position() + along * random(length), onward);
        // The solid section has to go before path finding is set up again, or routes would still
        // avoid it.
        destroy();
        scrInitPathFinding();
    }
};

/// The section that runs right from its position.
struct objRenovationWallH : Kind<objRenovationWallH, Partition> {
    static constexpr Traits traits{.sprite = sprRenovationWallH, .depth = objWall::layer, .solid = true};
};

/// The section that runs down from its position.
struct objRenovationWallV : Kind<objRenovationWallV, Partition> {
    static constexpr Traits traits{.sprite = sprRenovationWallV, .depth = objWall::layer, .solid = true};
};

REGISTER_KINDS(objRenovationWallH, objRenovationWallV);

} // namespace palmora
