/*
 * Paints the sunset in layers from back to front, so that the moon covers the palms behind it and
 * the swell runs over the reflection. Palms are instances that step spawns and that drift by their
 * own speed; their kind is invisible, so the draw pass paints them. begin must come before the
 * first draw, or the lines of the reflection all sway in step. Bobbing, glow and swell follow from
 * the frame count alone, while the reflection keeps its shifts between frames.
 */
#include "frame/sunset.hpp"

#include "assets/frame.hpp"
#include "frame/lettering.hpp"

namespace palmora {
namespace {

using namespace colours;

constexpr double moonScale = 1.0 / 3;
constexpr double palmSpeed = 1.0 / 3;
constexpr int stripes = 20;
constexpr Colour dusk{40, 0, 56};
constexpr Colour deepSea{14, 0, 30};

void drawSky() {
    const double horizon = roomCentre().y;
    drawRectangle({0, 0, roomWidth(), horizon / 2}, Tint::vertical(deepSea, dusk));
    drawRectangle({0, horizon / 2, roomWidth(), horizon}, Tint::vertical(dusk, mix(maroon, pink, 0.2)));
    drawRectangle({0, horizon, roomWidth(), roomHeight()}, Tint::vertical(dusk, deepSea));
}

void drawPalms(int frame) {
    for (const Instance& palm : all(kindOf<objSmallPalmTree>)) {
        // The palm's own x serves as its phase, so neighbours bob out of step, by 0.6 either way.
        const Point corner{palm.x - 5.5, palm.y - 25.4 + 0.6 * dcos(palm.x + 2 * frame)};
        const Tint silhouette = Tint::vertical(mix(maroon, black, 0.6), deepSea);
        drawSprite(palm.sprite_index, palm.image_index, corner, {.xscale = 0.5, .yscale = 0.5, .colour = silhouette});
    }
}

void drawMoon(int frame) {
    const Point centre = roomCentre();
    {
        const Blending glow(Blend::Add);
        drawCircle(centre, 120 + 6 * dcos(2 * frame), mix(maroon, pink, 0.35), black);
    }
    const SpriteInfo& moon = spriteInfo(sprBigMoon);
    // Only the upper half is drawn. Its cut edge falls on the horizon, where the reflection takes
    // over.
    drawSpritePart(sprBigMoon, 0, {0, 0, moon.width, moon.height / 2},
                   centre - Point{moon.width, moon.height} * (moonScale / 2), {moonScale, moonScale});
}

/// Bands of swell that widen toward the shore.
void drawSwell(int frame) {
    const double horizon = roomCentre().y;
    for (int stripe = 0; stripe < stripes; ++stripe) {
        const double nearness = (stripe + 1.0) / stripes;
        // Squaring crowds the bands at the horizon: stripe 9 has a nearness of 0.5 but lies only a
        // quarter of the way down.
        const double y = horizon + (roomHeight() - horizon) * nearness * nearness;
        const double alpha = 0.05 + 0.2 * pulse(3 * frame - 40 * stripe);
        drawRectangle({0, y, roomWidth(), y + 0.34 + nearness}, mix(pink, teal, nearness), alpha);
    }
}

} // namespace

/// A palm on the score screen's horizon. The sunset draws it.
struct objSmallPalmTree : Kind<objSmallPalmTree> {
    static constexpr Traits traits{.sprite = sprSmallPalmTree, .visible = false};

    void create() override {
        image_index = randomIndex(4);
        image_speed = 0;
    }

    void step() override {
        if (!bounds().overlaps({0, 0, roomWidth() + bounds().width(), roomHeight()}))
            destroy();
    }
};

REGISTER_KINDS(objSmallPalmTree);

void Sunset::begin() {
    for (double& phase : mydir)
        phase = random(360);
}

void Sunset::step() {
    if (tree > 0) {
        --tree;
        return;
    }
    for (const int side : {-1, 1})
        spawn(kindOf<objSmallPalmTree>, roomCentre() + Point{25.0 * side, 0}).hspeed = palmSpeed * side;
    // Fifty steps count down and the next one spawns, so pairs are 51 steps apart, or 17 units at
    // a third of a unit per step.
    tree = 50;
}

void Sunset::draw(int frame) {
    drawSky();
    drawPalms(frame);
    drawMoon(frame);
    drawReflection(frame);
    drawSwell(frame);
}

void Sunset::drawReflection(int frame) {
    const double width = spriteInfo(sprBigMoon).width;
    for (int line = 0; line < reflectionLines; ++line) {
        const double nearness = double(line) / reflectionLines;
        // Renewed in every fifth frame and held in between, so a line moves in jumps of 20 degrees
        // of phase. The sway grows from 1 at the horizon to nearly 8.
        if (frame % 5 == 0)
            wobble[line] = (1 + 7 * nearness) * dcos(mydir[line] + 4 * frame);
        const double row = reflectionLines + line;
        drawSpritePart(sprBigMoon, 0, {0, row, width, row + 1},
                       roomCentre() + Point{wobble[line] - width * moonScale / 2, line * moonScale},
                       {.xscale = moonScale, .yscale = moonScale, .alpha = 0.7 - 0.5 * nearness});
    }
}

} // namespace palmora
