/*
 * Picks a room's background and paints it behind everything else. scrCreateBackground spawns the
 * kind that backgroundOfRoom chooses, while a marker placed in a room spawns its own choice
 * directly. In an objBG each step smears the blobs into the small surf1 by way of surf2, and each
 * draw works out two colours from cdir and global.blink for paint, which lays surf1 enlarged over
 * a gradient. Drawing also moves the phases on and fades flare and lightning, so those run per
 * draw, not per step.
 */
#include "world/backgrounds.hpp"

#include "assets/backdrops.hpp"
#include "assets/sounds.hpp"
#include "frame/globals.hpp"
#include "frame/lettering.hpp"
#include "frame/sound.hpp"

namespace palmora {

using namespace colours;

namespace {

// Blobs move in this picture's own pixels. Enlarged by rippleZoom it covers 576 by 384, and a
// drift of 0.15 a step shows as 0.45.
constexpr Point ripplePicture{192, 128};
constexpr double rippleZoom = 3;
constexpr double blobLife = 28;

// y grows downwards, so `lowest` is the largest y at which a blob may start. Its life stays 0, the
// first frame.
objBG::Blob newBlob(double lowest) {
    return {.position = {random(ripplePicture.x), random(lowest)},
            .velocity = polar(0.15, random(360)),
            .angle = random(360),
            .scale = 1 + random(1)};
}

bool isFlaring() {
    return above(global.blink, 0);
}

bool scrGetThunderOn() {
    return !inRoom(rmSubway1, rmTutorialFloor1);
}

// The first match wins, so the order matters: a listed room outranks the character in it, and the
// son in rmLodge1 still gets objNewBGPig. An empty id means no background at all.
KindId backgroundOfRoom() {
    if (exists<objZazed>())
        return {};
    if (inRoom(rmSubway1, rmSubwayPlatform, rmSubwayUpstairs1, rmSubwayUpstairs2, rmSewersFloor1, rmSewersFloor2))
        return kindOf<objSewerBackground>;
    if (inRoom(rmLodge1, rmLodge2, rmLodge3, rmLodge4))
        return kindOf<objNewBGPig>;
    if (inRoom(rmLSDIntro, rmLSDFloor1))
        return kindOf<objNewBGNormal>;
    if (inRoom(rmBearBoss) || exists<objLSDBlend>())
        return kindOf<objNewBGTiger>;
    if (inRoom(rmCopApartment3Floor2Part2, rmCopApartment3Floor1Part2, rmNightmareFloor1, rmNightmareFloor2))
        return kindOf<objNewBGPig>;
    if (inRoom(rmBankVault))
        return kindOf<objSewerBackground>;
    if (exists<objSon>())
        return kindOf<objNewBGSon>;
    if (exists<objPigButcher>() || inRoom(rmPigApartment1))
        return kindOf<objNewBGPig>;
    return exists<objPigInterrogation>() ? KindId{} : kindOf<objNewBGNormal>;
}

/// A marker that a room places to get a background of its own choice.
template <class Self, class Chosen>
struct BackgroundMarker : Kind<Self> {
    // The marker only lives long enough to spawn its choice. Kind<Self> depends on the template's
    // parameter, hence the `this->` before inherited names.
    void create() override {
        spawn(kindOf<Chosen>, this->position());
        this->destroy();
    }
};

} // namespace

Box backgroundArea() {
    // Added on each side, so the area is 120 pixels wider and higher than the view.
    constexpr double margin = 60;
    return Box{-margin, -margin, view.width + margin, view.height + margin}.movedBy(view.corner());
}

void scrCreateBackground() {
    if (global.paused)
        return; // The room still has the one it had, even if its character lies dead or is in a finishing move by now.
    // The level controller asks when it is created and again at every room start; a second one would only hide the
    // first.
    if (const KindId background = backgroundOfRoom(); background && !exists(background))
        spawn(background, {});
}

void objBG::create() {
    surf1 = Surface(ripplePicture.x, ripplePicture.y);
    surf2 = Surface(ripplePicture.x, ripplePicture.y);
    for (Blob& blob : blobs) {
        blob = newBlob(104);
        // Scattered ages keep the first blobs from all running out on the same step.
        blob.life = random(blobLife);
    }
    // The flare is global, so one left over from an earlier room would otherwise light up the new
    // background.
    global.blink = 0;
}

void objBG::step() {
    {
        // A surface can't be read while it is being drawn into, so surf1 is copied to surf2 first.
        // The inner scope ends the copy's target and blend mode before surf1 becomes the target.
        const DrawingInto scratch(surf2);
        const Blending copy(Blend::Replace);
        drawSurface(surf1, {});
    }
    const DrawingInto picture(surf1);
    drawSurface(surf2, {}, {.alpha = 0.99});
    for (Blob& blob : blobs) {
        drawSprite(sprSpread, blob.life, blob.position, {blob.scale, blob.scale, blob.angle});
        // A calm blob lasts 187 steps (187 * 0.15 = 28.05, just past blobLife), one in a constant
        // flare 44.
        blob.life += isFlaring() ? 0.65 : 0.15;
        blob.position = blob.position + blob.velocity * (isFlaring() ? 5 : 1);
        if (blob.life > blobLife)
            blob = newBlob(102);
    }
}

void objBG::paint(Colour top, Colour ripples) {
    const Box area = backgroundArea();
    drawRectangle(area, Tint::vertical(top, black));
    const Blending light(Blend::Add);
    const Smoothing soft;
    drawSurface(surf1, {area.left, area.top}, {.xscale = rippleZoom, .yscale = rippleZoom, .colour = ripples});
    // The callers have already used cdir for this frame's colours. A full flare of 1 takes 50
    // draws to die down.
    ++cdir;
    global.blink = approach(global.blink, 0, 0.02);
}

void objBG::paintPulsing(Colour from, Colour to) {
    const Colour base = mix(from, to, pulse(cdir));
    // Without a flare the share of black swings between 0.9 and 1, so the ripples barely show. A
    // full flare can take up to 0.35 off it, afresh at each draw, which makes them flicker.
    const Colour calm = mix(base, black, 0.95 - random(0.35 * global.blink) + 0.05 * dcos(cdir / 2));
    paint(mix(base, black, 0.3), mix(calm, red, random(global.blink)));
}

void NightBackground::create() {
    // The base builds the surfaces and blobs that step and paint need. thunderon is settled here
    // once, from the room at the time of creation.
    Base::create();
    thunderon = scrGetThunderOn();
}

void NightBackground::paintNight(double rippleRed, double topRed) {
    const Colour base = mix(black, maroon, rippleRed);
    // Calm ripples are between a quarter and three quarters black, much brighter than in
    // paintPulsing.
    Colour ripples = mix(base, black, 0.5 - random(0.35 * global.blink) + 0.25 * dcos(cdir / 2));
    const Colour flare = mix(red, white, random(0.5));
    ripples = mix(ripples, flare, random(global.blink));
    const Colour lightning = mix(white, yellow, random(0.5));
    // Lightning is mixed in last, over any flare, at a random strength up to `thunder`. A flash of
    // 1 fades in 40 draws.
    paint(mix(black, maroon, topRed / 2), mix(ripples, lightning, random(thunder)));
    thunder = approach(thunder, 0, 0.025);
}

void objNewBGPig::step() {
    Base::step();
    // Lightning waits while a flare is on. Otherwise it strikes about once in 240 steps.
    if (thunderon && !isFlaring() && oneIn(240)) {
        thunder = 1;
        sound_play(choose({sndLightning1, sndLightning2, sndLightning3}));
    }
}

void objNewBGPig::draw() {
    // The ripples' share of red runs from 0.1 to 0.4; the tiger's below stays between 0 and 0.1.
    paintNight(0.25 - 0.15 * dcos(cdir), pulse(cdir));
}

void objNewBGTiger::draw() {
    paintNight(0.05 - 0.05 * dcos(cdir), 0.2 * pulse(cdir));
}

/// The city's neon, from pink to green and back.
struct objNewBGNormal : Kind<objNewBGNormal, objBG> {
    void draw() override { paintPulsing(pink, mint); }
};

/// The red that the son sees, and the writer once his jacket is off.
struct objNewBGSon : Kind<objNewBGSon, objBG> {
    void draw() override { paintPulsing(red, maroon); }
};

struct objBackgroundColor : BackgroundMarker<objBackgroundColor, objNewBGNormal> {};
struct objPigBackground : BackgroundMarker<objPigBackground, objNewBGPig> {};

/// The neon without its ripples, behind the editor.
struct objEditorBackgroundColor : Kind<objEditorBackgroundColor> {
    static constexpr Traits traits{.depth = backgroundDepth};

    double dir = 0;
    FIELDS(dir)

    void draw() override {
        dir += 0.25;
        // At a swell of 1 the neon has no red in it and is half black; at -1 it is a quarter red
        // and at full strength.
        const double swell = dsin(1.73 * dir);
        const Colour neon = mix(mix(pink, mint, pulse(3.12 * dir)), red, 0.125 - 0.125 * swell);
        drawRectangle(backgroundArea(), Tint::vertical(mix(black, neon, 0.75 - 0.25 * swell), black));
    }
};

/// A dim blue that circles behind the last words of the game.
struct objGameOverBackground : Kind<objGameOverBackground> {
    static constexpr Traits traits{.depth = backgroundDepth};

    double dir = 180;
    FIELDS(dir)

    void draw() override {
        dir += 0.25;
        const Colour warm = mix(navy, purple, 0.5 + 0.2 * dcos(3 * dir));
        const Colour cold = mix(teal, blue, pulse(4.7 * dir));
        const Colour colour = mix(mix(warm, cold, 0.5 * pulse(2 * dir)), black, 0.75);
        // Each corner runs 45 degrees ahead of the one before. The phase gains 1.25 degrees a
        // draw, so a shade reaches the next corner's place in the cycle 36 draws apart.
        const auto corner = [&](int k) { return mix(colour, black, pulse(5 * dir + 45 * k)); };
        drawRectangle(backgroundArea(), {corner(0), corner(1), corner(2), corner(3)});
    }
};

// NightBackground is only a shared base, not a kind, so it isn't registered.
REGISTER_KINDS(objBG, objNewBGNormal, objNewBGSon, objNewBGPig, objNewBGTiger);
REGISTER_KINDS(objBackgroundColor, objPigBackground, objEditorBackgroundColor, objGameOverBackground);

} // namespace palmora
