#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// Below the floors and the sea.
inline constexpr double backgroundDepth = 2000;

/// What shows outside a floor's walls: a gradient, with slow ripples of light that flare when someone dies.
struct objBG : Kind<objBG> {
    static constexpr Traits traits{.depth = backgroundDepth};

    /// One ripple, on the small picture that all of them are smeared into.
    struct Blob {
        Point position, velocity;
        double angle = 0;
        double scale = 1;
        double life = 0; ///< Its frame.
        RECORD_FIELDS(position, velocity, angle, scale, life)
    };

    std::array<Blob, 16> blobs{};
    double cdir = 0; ///< The phase of the colours.
    Surface surf1, surf2;
    FIELDS(blobs, cdir)

    void create() override;
    void step() override;
    void roomEnd() override { destroy(); }

protected:
    /// Draws one frame, and moves the colours and the flare on.
    void paint(Colour top, Colour ripples);
    void paintPulsing(Colour from, Colour to);
};

/// A background so dark that lightning shows on it. Set `thunder` to 1 for a flash.
struct NightBackground : Extends<NightBackground, objBG> {
    double thunder = 0;
    bool thunderon = true; ///< Lightning may strike by itself in this room.
    FIELDS(thunder, thunderon)

    void create() override;

protected:
    /// Both are fractions of dark red.
    void paintNight(double rippleRed, double topRed);
};

/// The butcher's night, with a storm overhead.
struct objNewBGPig : Kind<objNewBGPig, NightBackground> {
    void step() override;
    void draw() override;
};

/// The night of the last trip. It flashes only when something roars.
struct objNewBGTiger : Kind<objNewBGTiger, NightBackground> {
    void draw() override;
};

/// The view and enough around it to stay covered while the camera tilts and shakes.
Box backgroundArea();

/// Gives the room the background that suits it and its character, unless it has it already.
void scrCreateBackground();
/// Gives the boat's rooms their sea.
void scrCreateOceanWaves();

} // namespace palmora
