/*
 * Darkens the studio by subtracting a surface from the picture, so bright grey there means dark on
 * screen and black leaves the picture alone. Each step repaints it, around the spotlights or, once
 * nightmare is set, around the figures and motes. Drawing subtracts it, then adds the flash on
 * top.
 */
#include "story/chapter4/studio_light.hpp"

#include "combat/launch.hpp"

namespace palmora {
namespace {

constexpr double shadeSize = 640;
constexpr int spotlights = 20;
constexpr Box footlights{8, 136, 600, 168};
constexpr Box house{8, 168, 600, 416};

Point anywhere() {
    return {random(roomWidth()), random(roomHeight())};
}

void lightPool(Point at, Colour centre) {
    drawCircle(at, random(32, 36), centre, colours::silver);
}

} // namespace

/// Where one of the studio's wandering lights falls.
struct objSpotlight : Kind<objSpotlight> {
    void step() override {
        // The sign comes from the side it left by, not from the old speed, so a light still
        // outside next step keeps heading back in.
        if (x < 0 || x > roomWidth())
            hspeed = -sign(x) * abs(hspeed);
        if (y < 0 || y > roomHeight())
            vspeed = -sign(y) * abs(vspeed);
        if (oneIn(40))
            direction = random(360);
    }
};

void objTalkshowLight::Mote::drift() {
    at = at + polar(pace, heading);
    heading += turn;
    if (oneIn(30))
        turn = random(-4, 4);
    // Past the right limit, 557 becomes -15, just inside the left one, so the mote is not thrown
    // back.
    at.x += at.x < -16 ? 432 : at.x > 556 ? -572 : 0;
    at.y += at.y < -16 ? 288 : at.y > 288 ? -288 : 0;
}

void objTalkshowLight::create() {
    shade = Surface(shadeSize, shadeSize);
    for (Mote& mote : motes)
        mote = {random(1, 3), anywhere(), random(360), random(1, 3), random(-4, 4)};
    // The nightmare cannot begin while any of these is left; the interview sends them down and
    // destroys them below 224.
    for (int i = 0; i < spotlights; ++i)
        scatter(kindOf<objSpotlight>, anywhere(), 2, 3);
}

void objTalkshowLight::step() {
    const DrawingInto target(shade);
    if (nightmare)
        shadeNightmare();
    else
        shadeStudio();
}

void objTalkshowLight::shadeStudio() {
    drawRectangle(house, colours::grey);
    drawRectangle(footlights, Tint::vertical(colours::black, colours::grey));
    // Taking a hue out of the shade lets that hue through, so each circle shows as coloured light.
    const Blending light(Blend::Subtract);
    for (const objSpotlight& spot : all<objSpotlight>()) {
        const double hue = random(255);
        drawCircle(spot.position(), 24, hsv(hue, random(255), 255), colours::black);
    }
}

void objTalkshowLight::shadeNightmare() {
    drawClear(hsv(0, 0, random(185, 190)));
    for (const Instance& visitor : all(kindOf<objDudavov>))
        lightPool(visitor.position() - Point{0, 12}, colours::purple);
    for (const Instance& guest : all(kindOf<objPigInterview>))
        lightPool(guest.position(), colours::black);

    // White added to the shade makes each mote a dark speck.
    const Blending darken(Blend::Add);
    for (Mote& mote : motes) {
        drawCircle(mote.at, mote.size + random(0.5), colours::white, colours::black);
        mote.drift();
    }
}

void objTalkshowLight::draw() {
    {
        const Blending darken(Blend::Subtract);
        drawSurface(shade, {0, 0});
    }
    if (!above(flash, 0))
        return;
    const Blending glare(Blend::Add);
    drawRectangle({0, 0, roomWidth(), roomHeight()}, mix(colours::black, colours::white, flash));
    // Fades per draw, so a flash of 1 lasts about twenty draws.
    flash -= 0.05;
}

REGISTER_KINDS(objSpotlight, objTalkshowLight);

} // namespace palmora
