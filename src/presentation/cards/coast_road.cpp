/*
 * Paints a drive along a bay in layers from far to near: sky, two skylines, sea, palms, ground and
 * fence. begin fills the scene, and step adds palms and glimmers and makes sure that there is a
 * fence and a ground. draw shows the invisible instances and also drifts the skylines, so the city
 * moves only when it is drawn. The Way sets the lighting and the side on which things appear,
 * while roadside things take their speed from the room.
 */
#include "presentation/cards/coast_road.hpp"

#include "assets/cards.hpp"
#include "frame/lettering.hpp"

namespace palmora {

using namespace colours;

namespace {

constexpr Point skylineSize{160, 64};

/// What the time of day does to the picture.
struct Daylight {
    Colour zenith;
    Colour horizonFrom, horizonTo;
    double horizonBlend;
    Colour moonTop, moonBottom;
    Colour light; ///< On the tops of things,
    Colour shade; ///< and at their feet.
};
constexpr Daylight moonlight{darkGrey, white, teal, 0.75, maroon, red, mint, teal};
constexpr Daylight dawn{maroon, red, orange, 0.65, red, yellow, red, maroon};

double horizon() {
    return roomHeight() / 2;
}

/// A thing by the roadside. The card draws it.
struct Roadside : Extends<Roadside> {
    static constexpr Traits traits{.visible = false};

    double dir = 0; ///< The phase of its colour.
    FIELDS(dir)

    void create() override {
        // The speed depends on the room and not on the road's Way: to the left in rmScene, to the
        // right in rmReturn. In another room it is 0, and the thing neither moves nor wraps.
        hspeed = inRoom(rmScene) ? -8 : inRoom(rmReturn) ? 6 : 0;
        // With image_speed at 0 the random frame is kept, so palms of the same kind can look
        // different.
        image_index = random(100);
        image_speed = 0;
        dir = random(360);
    }
    void step() override { dir += 4; }

    Look lit(const Daylight& daylight, double scale) const {
        return {scale, scale, 0, Tint::vertical(mix(white, daylight.light, pulse(dir)), daylight.shade), 0.7};
    }

protected:
    /// Comes round again once it has passed the left edge, or that far beyond the right one.
    void wrapAround(double reentry, double overshoot) {
        // The sign of hspeed picks the edge to watch. A thing going right can therefore start left
        // of the room, as the homeward fence does at -240, without being sent round at once.
        if (hspeed < 0 && x < 0)
            x = roomWidth() + reentry;
        else if (hspeed > 0 && x > roomWidth() + overshoot)
            x = 0;
    }
};

/// One stretch of the city across the bay. Its frames are the buildings, their windows and their neon.
struct Skyline : Extends<Skyline> {
    double dir = 0; ///< The phase of its lights.
    FIELDS(dir)

    void create() override { dir = random(1000); }

    Tint lights(Colour topFrom, Colour topTo, Colour bottomFrom, Colour bottomTo) const {
        // The two phases along each edge are 110 degrees apart, so the light seems to travel
        // across the buildings instead of blinking all at once.
        return {mix(topFrom, topTo, pulse(0.7 * dir)), mix(topFrom, topTo, pulse(dir + 110)),
                mix(bottomFrom, bottomTo, pulse(0.8 * dir)), mix(bottomFrom, bottomTo, pulse(0.8 * dir + 110))};
    }
    Tint neon(const Daylight& daylight) const { return lights(daylight.light, white, pink, daylight.light); }

    void drawLit(const Daylight& daylight) const {
        drawSprite(sprite_index, 0, position());
        drawSprite(sprite_index, 1, position(), {.colour = lights(orange, daylight.light, olive, daylight.shade)});
        drawSprite(sprite_index, 2, position(), {.colour = neon(daylight)});
    }

    void drawReflection(const Daylight& daylight) const {
        const Blending light(Blend::Add);
        const Look upsideDown{.yscale = -0.5, .colour = neon(daylight)};
        // Each strip starts 2 rows further down the sprite and is placed 1 pixel higher, which
        // fits the half scale. The sprite's top row lands at 96, that is 32 pixels below the
        // waterline at 64, and later strips come up towards it. The cosine moves neighbouring
        // strips sideways by different amounts, up to a pixel, which makes the ripple.
        for (int i = 0; i <= 30; ++i)
            drawSpritePart(sprite_index, 2, {0, 2.0 * i, skylineSize.x, 4.0 * i + 1},
                           position() + Point{dcos(dir + 25 * i), 96.0 - i}, upsideDown);
    }

    void drift(CoastRoad::Way way, double pace, double homeLimit) {
        dir += 2;
        // Going out, a stretch that has reached -160 jumps by the room's width plus 160 and comes
        // back in at the right edge. The jump is added to `x`, not assigned, so the fraction by
        // which it overshot is kept and the gaps between stretches do not creep.
        if (way == CoastRoad::Way::Out)
            x += x > -skylineSize.x ? -pace : roomWidth() + skylineSize.x;
        else
            x += x < homeLimit ? pace : -roomWidth();
    }
};

} // namespace

struct objPalmTrees : Kind<objPalmTrees, Roadside> {
    void step() override {
        Base::step();
        // The edge is tested together with the direction, because homeward palms are spawned at
        // -64 and further left would otherwise count as gone.
        if ((hspeed < 0 && x < -64) || (hspeed > 0 && x > roomWidth()))
            destroy();
    }
};

struct objSceneFence : Kind<objSceneFence, Roadside> {
    void step() override {
        Base::step();
        wrapAround(0, 64);
    }
};

struct objSceneGround : Kind<objSceneGround, Roadside> {
    void step() override {
        Base::step();
        wrapAround(64, 0);
    }
};

/// A spark of light on the sea.
struct objSeaGlimmer : Kind<objSeaGlimmer> {
    static constexpr Traits traits{.sprite = sprSeaGlimmer, .visible = false};

    void create() override { image_speed = 0.2 + random(0.3); }
    // One pass of the animation is a glimmer's whole life. This keeps their number in bounds
    // although the road adds one in every step.
    void animationEnd() override { destroy(); }
};

/// The towers downtown.
struct objSkyline1 : Kind<objSkyline1, Skyline> {
    static constexpr Traits traits{.sprite = sprSkyline1, .visible = false};
};

/// The waterfront.
struct objSkyline2 : Kind<objSkyline2, Skyline> {
    static constexpr Traits traits{.sprite = sprSkyline2, .visible = false};
};

REGISTER_KINDS(objPalmTrees, objSceneFence, objSceneGround, objSeaGlimmer, objSkyline1, objSkyline2);

namespace {

void addGlimmer(double belowHorizon) {
    spawn<objSeaGlimmer>({random(roomWidth()), horizon() + belowHorizon + random(48)});
}

void drawSky(const Daylight& daylight, double phase) {
    const auto above = [&](double lead) { return mix(black, daylight.zenith, 0.3 * pulse(phase / 4 + lead)); };
    const auto below = [&](double lead) {
        // The swing of 0.24 keeps the blend between 0 and 1: by moonlight it runs from 0.51 to
        // 0.99, at dawn from 0.41 to 0.89.
        return mix(daylight.horizonFrom, daylight.horizonTo, daylight.horizonBlend + 0.24 * dcos(phase / 2 + lead));
    };
    // The margin of 20 pixels covers the corners that come into sight when a card tilts the view.
    drawRectangle({-20, -20, roomWidth() + 20, roomHeight() + 20}, {above(0), above(45), below(30), below(0)});

    const Blending light(Blend::Add);
    drawCircle({roomWidth() / 2, roomHeight() / 3}, 180 + 40 * dcos(phase / 4), daylight.shade, black);
    const Tint moon = Tint::vertical(daylight.moonTop, mix(orange, daylight.moonBottom, pulse(phase)));
    // Turning the moon against the view's angle keeps it upright while the rest of the picture
    // rocks.
    drawSprite(sprMoon, 0, {roomWidth() / 2 - 40, roomHeight() / 4 - 40}, {0.5, 0.5, -view.angle, moon});
}

void drawSea() {
    const Blending light(Blend::Add);
    // Light is being added here, so the black lower edge changes nothing and the sheen fades out
    // 32 pixels below the horizon.
    drawRectangle({0, horizon(), roomWidth(), horizon() + 32}, Tint::vertical(grey, black));
    for (const objSeaGlimmer& glimmer : all<objSeaGlimmer>()) {
        // The colours are picked anew for every drawing, which makes the glimmers flicker.
        const Colour fire = mix(orange, red, random(1));
        drawSprite(sprSeaGlimmer, glimmer.image_index, glimmer.position(), {.colour = mix(grey, fire, random(1))});
    }
}

void drawGround(const objSceneGround& ground, const Daylight& daylight, bool homeward) {
    Look look = ground.lit(daylight, 0.5);
    if (homeward)
        look = {0.5, 0.5, 0, Tint::vertical(mix(white, red, 0.5 + 0.1 * dcos(ground.dir)), maroon)};
    Look mirrored = look;
    mirrored.yscale = -0.5;
    for (int tile = 0; tile < (homeward ? 7 : 5); ++tile) {
        // One instance stands for the whole row. The tiles lie half a sprite width apart because
        // they are drawn at half scale, and the row starts more than a room's width left of `x`,
        // so there is ground behind that point as well as ahead of it.
        const double left = ground.x + tile * spriteInfo(sprSceneGround).width / 2 - roomWidth() - 64;
        drawSprite(sprSceneGround, 0, {left, roomHeight() - 64}, look);
        drawSprite(sprSceneGround, 0, {left, roomHeight() + 62}, mirrored);
    }
}

void drawFence(const objSceneFence& fence, const Daylight& daylight, bool homeward) {
    const double start = fence.x - roomWidth() - (homeward ? 64 : 0);
    for (int tile = 0; tile < (homeward ? 10 : 14); ++tile)
        drawSprite(sprSceneFence, 0, {start + tile * spriteInfo(sprSceneFence).width / 2, roomHeight() / 1.4},
                   fence.lit(daylight, 0.5));
}

} // namespace

void CoastRoad::begin(Way newWay) {
    way = newWay;
    const bool homeward = way == Way::Home;
    for (int glimmer = 0; glimmer < 32; ++glimmer)
        addGlimmer(0);
    // The palms stand 128 pixels apart from the edge where new ones will appear. Any laid beyond
    // the far edge are destroyed by their own first step.
    for (int palm = 0; palm < 10; ++palm)
        spawn<objPalmTrees>({homeward ? 128.0 * palm : roomWidth() - 128 * palm, horizon()});
    // Negating twice around the floor rounds up: a room 400 wide gives 2.5 and so 3, which lays
    // stretches 0 to 3. Homeward the range is fixed at -1 to 4, with one stretch waiting to the
    // left of the room.
    const int last = homeward ? 4 : -floorToInt(-roomWidth() / skylineSize.x);
    for (int stretch = homeward ? -1 : 0; stretch <= last; ++stretch)
        for (const KindId kind : {kindOf<objSkyline1>, kindOf<objSkyline2>})
            spawn(kind, {skylineSize.x * stretch, horizon() - skylineSize.y});
}

void CoastRoad::step() {
    const bool homeward = way == Way::Home;
    addGlimmer(3);
    // The test reads the value before the decrement, so after a reset to 16 the next palm comes on
    // the 17th step. At 8 pixels a step, that puts them 136 pixels apart.
    if (reload-- == 0) {
        reload = 16;
        spawn<objPalmTrees>({homeward ? -64 : roomWidth(), horizon()});
    }
    // One fence and one ground are enough, since they wrap round instead of being destroyed. The
    // tests keep later steps from adding more.
    if (!exists<objSceneFence>())
        spawn<objSceneFence>({homeward ? -240 : roomWidth(), horizon()});
    if (!exists<objSceneGround>())
        spawn<objSceneGround>({homeward ? 0.0 : 480.0, horizon()});
}

void CoastRoad::draw(double phase) const {
    const bool homeward = way == Way::Home;
    const Daylight& daylight = homeward ? dawn : moonlight;
    drawSky(daylight, phase);
    for (objSkyline1& towers : all<objSkyline1>()) {
        towers.drawLit(daylight);
        // Each skyline is moved after it is drawn. The waterfront goes at 0.2 and the towers at
        // 0.15, so the nearer layer passes faster and the city gains depth.
        towers.drift(way, 0.15, roomWidth());
    }
    for (objSkyline2& waterfront : all<objSkyline2>()) {
        waterfront.drawLit(daylight);
        waterfront.drawReflection(daylight);
        waterfront.drift(way, 0.2, 1.25 * roomWidth());
    }
    drawSea();
    // Only `x` is taken from the palm; its height on the screen is fixed here, and the `y` it was
    // spawned with has no effect on the picture. The ground and the fence are placed in the same
    // way.
    for (const objPalmTrees& palm : all<objPalmTrees>())
        drawSprite(sprPalmTrees, palm.image_index, {palm.x, roomHeight() / 5}, palm.lit(daylight, 1));
    for (const objSceneGround& ground : all<objSceneGround>())
        drawGround(ground, daylight, homeward);
    for (const objSceneFence& fence : all<objSceneFence>())
        drawFence(fence, daylight, homeward);
}

} // namespace palmora
