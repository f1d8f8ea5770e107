/*
 * Spawners make, move and draw falling drops, here for rain and sewer drips. Each step picks
 * landing points around the view, lowers the drops already in the air and swaps those that have
 * come down for splashes. The concrete spawners supply only the look, speed and number of drops.
 */
#include "world/rain.hpp"

#include "world/scenery.hpp"

namespace palmora {

using namespace colours;

/// A drop on its way down to where it stands. Its spawner moves and draws it.
struct objRainDrop : Kind<objRainDrop> {
    static constexpr Traits traits{.visible = false};

    double height = 100;
    FIELDS(height)
};

/// The splash of a drop.
struct objRainHit : Kind<objRainHit> {
    static constexpr Traits traits{.sprite = sprRainHit, .depth = 1};

    void create() override {
        image_speed = 0.25;
        image_angle = random(360);
        image_alpha = 0.5;
    }
    void animationEnd() override { destroy(); }
};

void DropSpawner::create() {
    depth = weatherDepth;
}

bool DropSpawner::isRoofed(Point point) const {
    // areas may claim more rectangles than the four lists hold, so the shortest list also limits
    // the loop.
    const double given = min(min(areax1.size(), areax2.size()), min(areay1.size(), areay2.size()));
    for (int i = 0; i < min(areas, given); ++i)
        if (point.x > areax1[i] && point.x < areax2[i] && point.y > areay1[i] && point.y < areay2[i])
            return true;
    return false;
}

void DropSpawner::step() {
    const Drops sort = drops();
    // A roofed point is given up, not picked again, so roofs in view mean fewer drops rather than
    // denser rain beside them.
    for (int left = dropsThisStep(); left > 0; --left)
        if (const Point landing = randomPointIn(viewArea(30)); !isRoofed(landing))
            spawn<objRainDrop>(landing).height = sort.height;

    for (objRainDrop& drop : all<objRainDrop>()) {
        // Rain starts at 100 and loses 10 a step, so ten steps bring it to 0 and the one after
        // makes the splash.
        if (drop.height > 0) {
            drop.height -= sort.fall;
        } else {
            spawn<objRainHit>(drop.position()).image_blend = sort.splash;
            drop.destroy();
        }
    }
}

void DropSpawner::draw() {
    constexpr double perspective = 0.005;
    constexpr double streak = 10;
    const Drops sort = drops();
    const Blending blend(sort.blend);
    for (const objRainDrop& drop : all<objRainDrop>()) {
        // The lean grows away from the view's centre: 200 pixels to the right gives 1, so at
        // height 100 the drop shows 100 pixels farther right, and at 0 exactly where it lands.
        const Point lean = (drop.position() - view.centre()) * perspective;
        const Point lower = drop.position() + lean * drop.height;
        drawLine(lower, lower + lean * streak, sort.inner, sort.outer, sort.alpha);
    }
}

DropSpawner::Drops objRain::drops() const {
    return {100, 10, grey, darkGrey, white, Blend::Add, 1};
}

/// Green drips from a sewer's ceiling.
struct objSewerDrip : Kind<objSewerDrip, DropSpawner> {
    Drops drops() const override { return {10, 2, lime, darkGreen, darkGreen, Blend::Normal, 0.5}; }
    int dropsThisStep() const override { return oneIn(4); }
};

REGISTER_KINDS(objRainDrop, objRainHit, objRain, objSewerDrip);

} // namespace palmora
