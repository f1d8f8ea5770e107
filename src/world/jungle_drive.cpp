// The jungle seen from the side as it passes, behind the title cards of the war.

#include "assets/backdrops.hpp"
#include "assets/menus.hpp"
#include "frame/lettering.hpp"
#include "world/backgrounds.hpp"

namespace palmora {

using namespace colours;

namespace {

/// Indexes the colour tables. Without any sky it is night.
enum Hour { Day, Evening, Night };

Hour hourOfSky() {
    return exists<objJungleEveningBG>() ? Evening : exists<objJungleDayBG>() ? Day : Night;
}

Colour roomColour() {
    return layoutOf(currentRoom())->colour;
}

/// At its foot a plant takes the colour of the ground, or of the haze that lies on it.
Colour footColour(Colour byDay) {
    const Colour byHour[] = {byDay, roomColour(), black};
    return byHour[hourOfSky()];
}

/// The colour of a layer's slowest plants lies at `start` between the two.
struct Foliage {
    Colour from, to;
    double start;
};

/// One rank of plants. The faster of them are the nearer and the brighter.
struct Layer {
    KindId plant;
    int atStart;
    double margin; ///< How far beyond the edges its plants come and go.
    double above, aboveSpread;
    double speed, speedSpread;
    double gap, gapSpread;
    double depth;
    double brightening;
    Foliage foliage[3];
};

// clang-format off
constexpr Layer layers[] = {
    {kindOf<objZazedPalmTree>, 3, 64,  0, 32, 3, 0.2, 30, 50,  0, 2, {{teal, mint, 0.3},   {pink, red, 0.3},     {teal, mint, 0.3}}},
    {kindOf<objZazedBigTree>,  8, 80, 32, 32, 1, 0.3, 50, 40,  3, 2, {{pink, orange, 0.6}, {pink, yellow, 0.2},  {navy, teal, 0.2}}},
    {kindOf<objZazedGreenery>, 6, 64, 32, 16, 3, 0.2, 20, 30, -2, 3, {{maroon, red, 0.5},  {orange, olive, 0.3}, {teal, mint, 0.3}}},
};
// clang-format on

void grow(const Layer& layer, double x) {
    const double y = roomHeight() - layer.above - random(layer.aboveSpread);
    const double lead = random(layer.speedSpread);
    const Foliage& foliage = layer.foliage[hourOfSky()];
    Instance& plant = spawn(layer.plant, {x, y}, layer.depth - 10 * lead);
    plant.hspeed = -(layer.speed + lead);
    plant.image_blend = mix(foliage.from, foliage.to, min(foliage.start + lead * layer.brightening, 1));
}

struct PassingPlant : Extends<PassingPlant> {
    void create() override {
        image_xscale = choose({1.0, -1.0});
        image_speed = 0;
        if (!is<objZazedGreenery>())
            image_index = randomIndex(frameCount(sprite_index));
    }

    void step() override {
        if (x < -findRow(layers, &Layer::plant, kind())->margin)
            destroy();
    }

    void draw() override {
        const Colour byDay = is<objZazedGreenery>() ? mix(red, maroon, 0.5) : mix(orange, olive, 0.5);
        drawSprite(sprite_index, image_index, position(),
                   {.xscale = image_xscale, .colour = Tint::vertical(image_blend, footColour(byDay))});
    }
};

struct JungleSky : Extends<JungleSky> {
    static constexpr Traits traits{.depth = backgroundDepth};

    double dir = 180;
    FIELDS(dir)

protected:
    static constexpr double margin = 16;

    static Point skyPoint(double across, double down) { return {across * roomWidth(), down * roomHeight()}; }

    static void drawAir(double down, Colour top, Colour bottom) {
        drawRectangle({-margin, -margin, roomWidth() + margin, down * roomHeight()}, Tint::vertical(top, bottom));
    }

    void drawGlow(Point centre, double radius, Colour halo, Colour core) const {
        const Blending light(Blend::Add);
        drawCircle(centre, radius, halo, black);
        drawCircle(centre, 24 + dcos(dir), core, black);
    }

    static void drawMoon(Point centre, Colour top, Colour bottom) {
        const double scale = 32 / spriteInfo(sprJungleMoon).width;
        drawSprite(sprJungleMoon, 0, centre, {scale, scale, 0, Tint::vertical(top, bottom)});
    }

    static void drawMountains(Colour top, Colour bottom) {
        drawSprite(sprMountain, 0, {0, roomHeight() / 2 - 95}, {.colour = Tint::vertical(top, bottom)});
    }
};

} // namespace

struct objZazedPalmTree : Kind<objZazedPalmTree, PassingPlant> {
    static constexpr Traits traits{.sprite = sprZazedPalmTree};
};

struct objZazedBigTree : Kind<objZazedBigTree, PassingPlant> {
    static constexpr Traits traits{.sprite = sprZazedBigTree};
};

struct objZazedGreenery : Kind<objZazedGreenery, PassingPlant> {
    static constexpr Traits traits{.sprite = sprZazedGreenery};
};

/// Sends the plants past, and draws the undergrowth in front of them. Place it after the sky.
struct objForest : Kind<objForest> {
    static constexpr Traits traits{.depth = -10};

    std::array<double, std::size(layers)> reload{}; ///< Steps until each layer's next plant.
    double myx1 = 0, myx2 = 0;                      ///< How far the two strips of undergrowth have scrolled.
    FIELDS(reload, myx1, myx2)

    void create() override {
        for (const Layer& layer : layers)
            for (int plant = 0; plant < layer.atStart; ++plant)
                grow(layer, random(roomWidth()));
    }

    void step() override {
        for (std::size_t i = 0; i < reload.size(); ++i) {
            if (reload[i]-- > 0)
                continue;
            grow(layers[i], roomWidth() + layers[i].margin);
            reload[i] = layers[i].gap + random(layers[i].gapSpread);
        }
    }

    void draw() override {
        const Hour hour = hourOfSky();
        const double height = hour == Evening ? 96 : 128;
        const double rise = hour == Evening ? 112 : 128;
        constexpr Colour backTop[] = {red, orange, mint};
        constexpr Colour frontTop[] = {maroon, yellow, mint};
        drawStrip(myx1, 4, rise, height, Tint::vertical(backTop[hour], footColour(maroon)));
        drawStrip(myx2, 5, rise - 16, height, Tint::vertical(frontTop[hour], footColour(red)));
    }

private:
    static void drawStrip(double& offset, double pace, double rise, double height, Tint tint) {
        constexpr double tile = 128;
        for (double left = offset - tile / 2; left < roomWidth() + tile; left += tile)
            drawSpritePart(sprZazedGreenery, 1, {0, 0, tile, height}, {left, roomHeight() - rise}, {.colour = tint});
        offset -= pace;
        if (offset < -tile)
            offset += tile;
    }
};

/// A white sun in a burning sky.
struct objJungleDayBG : Kind<objJungleDayBG, JungleSky> {
    void draw() override {
        drawAir(0.8, mix(red, maroon, pulse(dir)), olive);
        drawGlow(skyPoint(0.7, 0.15), 128, mix(white, olive, pulse(dir)), orange);
        drawRectangle({-margin, roomHeight() / 2, roomWidth() + margin, roomHeight() + margin},
                      Tint::vertical(orange, maroon));
        dir += 0.5;
        drawCircle(skyPoint(0.7, 0.35), 16 + dcos(dir), white, mix(yellow, white, pulse(3 * dir)));
        drawMountains(yellow, orange);
    }
};

/// An early moon over dark red mountains.
struct objJungleEveningBG : Kind<objJungleEveningBG, JungleSky> {
    void draw() override {
        drawAir(0.5, mix(mix(mix(pink, red, 0.5), mix(red, purple, 0.5), pulse(dir)), black, 0.5), roomColour());
        dir += 0.5;
        const Point moon = skyPoint(0.3, 0.15);
        const double shimmer = 0.5 + 0.25 * dcos(3 * dir);
        drawGlow(moon, 80, mix(mix(maroon, orange, pulse(dir)), black, 0.5), grey);
        drawMoon(moon, mix(white, yellow, shimmer), mix(white, red, shimmer));
        drawMountains(mix(black, red, 0.5 + 0.1 * dcos(dir)), roomColour());
    }
};

/// A green moon, and nothing else to see by.
struct objJungleNightBG : Kind<objJungleNightBG, JungleSky> {
    void create() override { dir = 0; }

    void draw() override {
        drawAir(0.5, mix(mix(mix(pink, red, 0.7), mix(teal, navy, 0.7), pulse(dir)), black, 0.5), black);
        dir += 0.5;
        const Point moon = skyPoint(0.7, 0.15);
        drawGlow(moon, 128, mix(purple, navy, pulse(dir)), grey);
        drawMoon(moon, mix(white, mint, pulse(3 * dir)), mix(mint, teal, pulse(3 * dir)));
    }
};

REGISTER_KINDS(objZazedPalmTree, objZazedBigTree, objZazedGreenery, objForest);
REGISTER_KINDS(objJungleDayBG, objJungleEveningBG, objJungleNightBG);

} // namespace palmora
