#include "world/backgrounds.hpp"
#include "world/scenery.hpp"

namespace palmora {

using namespace colours;

namespace {

/// The room's first background, passing without end.
struct Road : Extends<Road> {
    static constexpr Traits traits{.depth = backgroundDepth};
    static constexpr double length = 480;

    void draw() override {
        Background& road = background();
        if (road.x < -length)
            road.x += length;
        drawSprite(road.sprite, 0, {road.x, 0});
        drawSprite(road.sprite, 0, {road.x + length, 0});
    }
};

} // namespace

/// The highway by day.
struct objHighwayBackground : Kind<objHighwayBackground, Road> {};

/// The highway by night, whose verges sink into a pulsing dark.
struct objHighwayNightBackground : Kind<objHighwayNightBackground, Road> {
    double dir = 0;
    FIELDS(dir)

    void draw() override {
        Base::draw();
        if (background().sprite == bgDarkRoad) {
            constexpr double verge = 48;
            const Colour lost = mix(red, grey, pulse(dir));
            const Blending shade(Blend::Subtract);
            drawRectangle({0, 0, length, verge}, Tint::vertical(lost, black));
            drawRectangle({0, roomHeight() - verge, length, roomHeight()}, Tint::vertical(black, lost));
        }
        ++dir;
    }
};

/// A moon over which a wisp of cloud passes every few seconds.
struct objMoon : Kind<objMoon> {
    static constexpr Traits traits{.sprite = sprCloudedMoon, .depth = groundDepth};
    static constexpr double drift = 0.15;

    void create() override { image_speed = drift; }
    void timer(int) override { image_speed = drift; }
    void animationEnd() override {
        image_speed = 0;
        alarm[0] = random(100, 200);
    }
};

REGISTER_KINDS(objHighwayBackground, objHighwayNightBackground, objMoon);

} // namespace palmora
