/*
 * Draws a window and, in the upper half of the room, an additive patch of light that follows
 * global.lightx along the car.
 */
#include "assets/props.hpp"
#include "frame/globals.hpp"
#include "frame/walls.hpp"

namespace palmora {

/// A window of a subway car. Those on the upper side throw the passing tunnel lights onto the floor.
struct objSubwayWindowH : Kind<objSubwayWindowH> {
    static constexpr Traits traits{.sprite = sprSubwayWindowH, .depth = objWall::layer - 1};
    static constexpr double longestGlow = 64;

    void draw() override {
        const Colour color = mix(mix(colours::red, colours::white, random(1)), colours::black, 0.8);
        drawSelf();
        if (y >= roomHeight() / 2)
            return;
        // The glow is 64 long with the light level with the window's middle, 32 at 160 pixels to
        // either side, and gone from 320 on.
        const double length = max(longestGlow - 0.2 * abs(x + 32 - global.lightx), 0);
        const Point lamp{global.lightx, y - 480};
        const Colour atSill = mix(colours::black, color, length / longestGlow);
        const Vertex sillLeft{{x + 4, y + 8}, atSill};
        const Vertex sillRight{{x + 60, y + 8}, atSill};
        const Vertex farLeft{position() + polar(length, directionTo(lamp, {x + 4, y})), colours::black};
        const Vertex farRight{Point{x + 60, y} + polar(length, directionTo(lamp, {x + 60, y})), colours::black};
        const Blending light(Blend::Add);
        // The two triangles share the edge from farLeft to sillRight and together fill the patch,
        // which fades to black at its far end.
        drawTriangle(sillLeft, farLeft, sillRight);
        drawTriangle(farLeft, farRight, sillRight);
    }
};

REGISTER_KINDS(objSubwayWindowH);

} // namespace palmora
