#pragma once

#include "catalog/catalog.hpp"

// The gore layer, objGore, bakes everything that has come to rest into one picture of the floor.

namespace palmora {

/// Blood art is multiplied by this.
inline constexpr Colour bloodTint{255, 0, 185};
/// Over the floor and its litter, under corpses and furniture.
inline constexpr double goreDepth = 10;

/// A stain that slides, settles, plays its frames once and is then baked into the floor.
struct Decal : Extends<Decal> {
    static constexpr Traits traits{.depth = goreDepth + 1};

    bool done = false;
    FIELDS(done)

    void create() override;
    void timer(int) override { speed = 0; }
    void step() override;
};
struct objBlood : Kind<objBlood, Decal> {};
struct objWater : Kind<objWater, Decal> {};

/// A piece of something, showing any frame of its sprite, that spins until it comes to rest and is then baked.
struct Fragment : Extends<Fragment> {
    int wait = 0;    ///< Steps that it lies still first.
    double spin = 6; ///< Degrees for each pixel that it slides.
    int diradd = 1;  ///< The sense of that spin.
    FIELDS(wait, spin, diradd)

    void create() override;
    void step() override { image_angle += speed * diradd * spin; }
};

/// The bright variant of a blood decal's sprite.
Sprite scrRed(Sprite decal);

/// Paints one speck of blood straight onto the floor, if there is a layer.
void paintBloodSpeck(Point at, double angle);
/// Draws what has been baked so far, with the room's corner at that point: for effects that redraw the world.
void drawBakedGore(Point corner = {}, Tint colour = {}, double alpha = 1);

/// Wipes what was baked during this visit, before the floor is reloaded.
void scrResetGore();
/// Frees the pictures of earlier visits to all rooms, when a level is over or given up.
void scrClearBlood();

} // namespace palmora
