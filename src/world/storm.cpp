#include "frame/overlays.hpp"
#include "world/scenery.hpp"

namespace palmora {

/// Squalls that sweep over the view. While it blows, it draws the level's overlays in the controller's place.
struct objStorm : Kind<objStorm> {
    static constexpr Traits traits{.depth = lightingDepth - 1};

    double dir = 0;
    Surface surf;
    FIELDS(dir)

    void create() override {
        dir = random(100000);
        surf = Surface(view.width, view.height);
    }

    void step() override {
        const DrawingInto picture(surf);
        drawClear(colours::black);
        drawSpriteTiled(sprSquall, 0, Point{-3, 1} * dir);
        drawSpriteTiled(sprSquall, 1, Point{-1.8, 0.7} * dir);
        dir += 4;
    }

    void draw() override {
        const auto gust = [&](double lead) { return mix(colours::darkGrey, colours::white, pulse(dir + lead)); };
        const ViewCoordinates screen;
        const Blending light(Blend::Add);
        drawSurface(surf, {}, {.colour = {gust(0), gust(45), gust(135), gust(90)}});
    }

    void drawEnd() override { scrStormDrawHUD(); }
};

REGISTER_KINDS(objStorm);

} // namespace palmora
