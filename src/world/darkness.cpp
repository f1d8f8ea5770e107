#include "world/scenery.hpp"
#include "world/shade.hpp"

namespace palmora {

using namespace colours;

void objShade::create() {
    depth = lightingDepth;
}

void objShade::draw() {
    const ViewCoordinates screen;
    const Blending shade(Blend::Subtract);
    drawRectangle(screenArea(), Tint::horizontal(black, color));
}

/// An unlit part of a floor.
struct objDarkness : Kind<objDarkness> {
    static constexpr Traits traits{.depth = lightingDepth};

    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    FIELDS(x1, y1, x2, y2)

    void draw() override {
        const Blending shade(Blend::Subtract);
        drawRectangle({x1, y1, x2, y2}, mix(silver, mix(blue, mint, 0.5), random(0.3, 0.4)));
    }
};

/// A pool of light in the club's darkness, twice its size in radius.
struct objBoothLight : Kind<objBoothLight> {
    double size = 32;
    FIELDS(size)
};

/// The pool that a standing lamp throws in the club's darkness, twice its size in radius. The lamp itself is a
/// furnishing placed over it.
struct objClubLampLight : Kind<objClubLampLight> {
    double size = 24;
    FIELDS(size)

    /// Into a mask that is being cut: clear out to half the radius, and fading from there to the rim, so that the
    /// floor reads plainly round the lamp where a booth's light only softens the dark.
    void cutOutPool() const {
        for (int layer = 0; layer < 2; ++layer)
            drawCircle(position(), 2 * size, white, black);
    }
};

/// The small stage of a booth. Its second frame is its pool of light.
struct objStripClubPodiumPrivate : Kind<objStripClubPodiumPrivate> {
    static constexpr Traits traits{.sprite = sprStripClubPodiumPrivate, .depth = 3};

    void create() override { image_speed = 0; }
};

namespace {

/// The coloured dark of the club, with a pool of light cut out around each stage.
struct ClubDarkness : Extends<ClubDarkness> {
    static constexpr Traits traits{.depth = lightingDepth};

    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool alarm_done = false;
    int dir = 0;
    Surface surf;
    FIELDS(x1, y1, x2, y2, alarm_done, dir)

    void create() override { alarm[0] = 2; }
    void timer(int) override { alarm_done = true; }

    void step() override {
        if (!alarm_done || x2 <= x1 || y2 <= y1)
            return;
        if (!surf)
            surf = Surface(x2 - x1, y2 - y1);
        const DrawingInto mask(surf);
        const Projection room({x1, y1, x2, y2});
        drawClear(white);
        const Blending cut(Blend::Subtract);
        cutOutLights();
    }

    void draw() override {
        if (!alarm_done)
            return;
        const Blending shade(Blend::Subtract);
        drawSurface(surf, {x1, y1}, {.colour = tint()});
        dir = dir < 360 ? dir + 1 : 0;
    }

    void roomEnd() override { surf = {}; }

protected:
    virtual Colour tint() const = 0;

    virtual void cutOutLights() const {
        for (const KindId stage :
             {kindOf<objStripClubRunway>, kindOf<objStripClubEntryPodium>, kindOf<objStripClubPodium>})
            cutOutStages(stage);
    }

    static void cutOutStages(KindId kind) {
        for (const Instance& stage : all(kind))
            drawSprite(stage.sprite_index, 1, stage.position(), {.colour = silver});
    }
};

} // namespace

/// The dimness backstage.
struct objChangingRoomLight : Kind<objChangingRoomLight, ClubDarkness> {
    Colour tint() const override { return mix(black, teal, 0.45 + 0.1 * dcos(dir)); }
};

/// The dance floor's dark, which takes another colour each time that it has paled.
struct objDiscoDarkness : Kind<objDiscoDarkness, ClubDarkness> {
    static constexpr double defaultSide = 250;

    Colour mycolor = mint;
    FIELDS(mycolor)

    void create() override {
        Base::create();
        x1 = x;
        y1 = y;
        x2 = x + defaultSide;
        y2 = y + defaultSide;
    }

    void draw() override {
        Base::draw();
        if (dir == 180)
            mycolor = mycolor == mint ? pink : mycolor == pink ? red : mint;
    }

    Colour tint() const override { return mix(silver, mycolor, pulse(dir)); }

    void cutOutLights() const override {
        Base::cutOutLights();
        cutOutStages(kindOf<objStripClubPodiumPrivate>);
        for (const objBoothLight& lamp : all<objBoothLight>())
            drawCircle(lamp.position(), 2 * lamp.size, silver, black);
        for (const objClubLampLight& lamp : all<objClubLampLight>())
            lamp.cutOutPool();
    }
};

/// The vault as a nightmare: a flash, then gloom with drifting motes, clear only around the player and the old man.
struct objNightmareLight : Kind<objNightmareLight> {
    static constexpr Traits traits{.depth = lightingDepth};

    struct Mote {
        Point at; ///< In the view.
        double size = 1, mydir = 0, myspeed = 0, diradd = 0;
        RECORD_FIELDS(at, size, mydir, myspeed, diradd)
    };

    std::array<Mote, 29> motes{};
    double flash = 1;
    Surface surf;
    FIELDS(motes, flash)

    void create() override {
        surf = Surface(view.width, view.height);
        for (Mote& mote : motes)
            mote = {randomPointIn(roomArea()), random(1, 3), random(360), random(1, 3), random(-4, 4)};
    }

    void step() override {
        const DrawingInto mask(surf);
        const double gloom = random(185, 190);
        drawClear(rgb(gloom, gloom, gloom));
        for (const Instance& oldMan : all(kindOf<objGrandFather>))
            drawCircle(oldMan.position() - Point{0, 12} - view.corner(), random(32, 36), purple, silver);
        for (const Instance& player : all(kindOf<objPlayer>))
            drawCircle(player.position() - view.corner(), random(32, 36), black, silver);
        const Blending darker(Blend::Add);
        for (Mote& mote : motes) {
            drawCircle(mote.at, mote.size + random(0.5), white, black);
            drift(mote);
        }
    }

    void draw() override {
        const ViewCoordinates screen;
        const Blending shade(Blend::Subtract);
        drawSurface(surf, {});
        if (above(flash, 0)) {
            const Blending light(Blend::Add);
            drawRectangle(screenArea(), mix(black, white, flash));
            flash -= 0.05;
        }
    }

private:
    static void drift(Mote& mote) {
        const auto wrapped = [](double at, double span) {
            constexpr double margin = 16;
            return at + (span + margin) * ((at < -margin) - (at > span + margin));
        };
        const Point next = mote.at + polar(mote.myspeed, mote.mydir);
        mote.at = {wrapped(next.x, view.width), wrapped(next.y, view.height)};
        mote.mydir += mote.diradd;
        if (oneIn(30))
            mote.diradd = random(-4, 4);
    }
};

REGISTER_KINDS(objShade, objDarkness, objBoothLight, objClubLampLight, objStripClubPodiumPrivate, objChangingRoomLight,
               objDiscoDarkness, objNightmareLight);

} // namespace palmora
