#include "world/room_light.hpp"

#include "assets/chapter16.hpp"
#include "frame/cave_opening.hpp"
#include "frame/walls.hpp"
#include "player/player.hpp"
#include "world/scenery.hpp"

namespace palmora {

using namespace colours;

namespace {

constexpr double screenMargin = 10;

Tint shimmeringSun() {
    const double phase = global.dir;
    const Colour high = mix(yellow, white, 0.5 * pulse(0.2 * phase));
    const Colour low = mix(red, orange, pulse(0.1 * phase));
    const Colour left = mix(mix(high, low, pulse(phase)), black, 0.75 - random(0.05));
    const Colour right = mix(mix(high, low, 1 - pulse(0.8 * phase)), black, 0.75 - random(0.05));
    return Tint::horizontal(left, right);
}

/// How much of the rock's full shade the caves take away: at full shade the floor, the men on it and their weapons
/// sink into black, and the deepest cave is to read like the darkest rooms of the city, lit only by its work lamps.
constexpr double caveShade = 0.6;

/// How far a work lamp hung in the rock throws its light, and how much that breathes as the supply wavers.
constexpr double lampReach = 88;
constexpr double lampWaver = 3;

/// Each layer of the caves' darkness is drawn into a picture of its own first, so that the work lamps can take it
/// off the rock round them before it falls on the view. The pictures are let go outside the caves.
std::array<Surface, 2> caveShadeLayers;

Surface& shadeLayer(int layer) {
    Surface& picture = caveShadeLayers[layer];
    if (!picture || picture.width() != int(view.width) || picture.height() != int(view.height))
        picture = Surface(view.width, view.height);
    return picture;
}

/// Lifts the darkness from the work lamps' pools. The waver follows the controller's phase, not the game's dice.
void cutOutWorkLamps() {
    const Blending cut(Blend::Subtract);
    for (const Instance& lamp : all(kindOf<objDecoration>))
        if (lamp.sprite_index == sprCaveLamp)
            drawCircle(lamp.position() - view.corner(), lampReach + lampWaver * dsin(7 * global.dir + lamp.x), white,
                       black);
}

template <typename Shade>
void shadeAroundTheLamps(int layer, Shade drawShade) {
    const Surface& picture = shadeLayer(layer);
    {
        const DrawingInto into(picture);
        drawClear(black);
        drawShade();
        cutOutWorkLamps();
    }
    const Blending shade(Blend::Subtract);
    drawSurface(picture, {});
}

/// From 0 at the mouth to 1 deep inside. The gloom and the flicker of the torch deepen with it, so that the way out
/// shows itself as the light coming back.
void drawCaveDarkness(double inside) {
    const double swing = 0.25 * dcos(2.7 * global.dir);
    const double depth = caveShade * inside;
    shadeAroundTheLamps(0, [&] {
        drawRectangle(screenArea(screenMargin), Tint::vertical(mix(black, silver, (0.5 + swing) * depth),
                                                               mix(black, silver, (0.5 - swing) * depth)));
    });
    const double radius = 0.76 * view.width + random(24);
    const Colour gloom = mix(black, white, caveShade * (0.35 + 0.65 * inside));
    const Colour torch = mix(black, mix(mint, grey, random(0.2, 0.4)), depth);
    shadeAroundTheLamps(
        1, [&] { drawCircle(view.size() * 0.5, radius, mix(gloom, torch, 0.8 * pulse(4 * global.dir)), gloom); });
}

} // namespace

void scrDrawJungleSun() {
    if (!inRoom(rmHotelPool, rmHotelLobby, rmHotelUpstairs, rmOceanSide, rmDayJungle1, rmDayJungle2, rmDayJungle3,
                rmHotelOutside))
        return;
    const Blending light(Blend::Add);
    drawRectangle(roomArea(), shimmeringSun());
}

void scrDrawCaveLight() {
    if (inRoom(rmPowerPlantCave1))
        drawCaveDarkness(1);
    else if (inRoom(rmPowerPlantCave2))
        drawCaveDarkness(clamp(playerPosition().y / roomHeight(), 0, 1));
    else if (caveShadeLayers[0])
        caveShadeLayers = {};
    const Projection room(viewArea(), view.angle);
    for (const objCaveOpening& opening : all<objCaveOpening>())
        opening.drawDaylight(0.5);
}

/// The glow of evening over the whole view, or the jungle's sun.
struct objJungleEveningOverlay : Kind<objJungleEveningOverlay> {
    static constexpr Traits traits{.depth = lightingDepth};

    bool sun = false;
    double dir1 = 0, dir2 = 0;
    FIELDS(sun, dir1, dir2)

    void create() override {
        dir1 = random(1000);
        dir2 = random(1000);
    }

    void draw() override {
        const ViewCoordinates screen;
        const Blending light(Blend::Add);
        drawRectangle(screenArea(screenMargin), sun ? shimmeringSun() : evening());
        dir1 += 1;
        dir2 += 0.9;
    }

private:
    Tint evening() const {
        const Colour top = mix(mix(yellow, red, 0.25), pink, 0.4 * pulse(1.12 * dir1));
        const Colour bottom = mix(mix(pink, red, 0.25), purple, 0.4 * pulse(dir1));
        return Tint::vertical(mix(top, black, 0.6 + 0.15 * dcos(0.71 * dir2)),
                              mix(bottom, black, 0.6 + 0.15 * dcos(dir2)));
    }
};

REGISTER_KINDS(objJungleEveningOverlay);

} // namespace palmora
