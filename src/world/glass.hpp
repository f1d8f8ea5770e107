#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// Glass that a bullet cracks, and that bursts three steps later. Its frame is its state.
struct Glass : Extends<Glass> {
    enum Frame { Intact = 0, Cracked = 1, Broken = 2 };

    double shotdir = 0;
    double shotx = 0, shoty = 0; ///< The impact, in the room.
    FIELDS(shotdir, shotx, shoty)

    void create() override { image_speed = 0; }

    bool intact() const { return floorToInt(image_index) == Intact; }
    /// Cracks it if it is intact.
    void crack(Point impact, double direction);

protected:
    /// Where the shards come from.
    struct Sheet {
        bool vertical = true;
        double length = 32;
        double inset = 4; ///< From the origin to the glass, across the sheet.
    };
    /// Glass without a sheet sheds nothing, and a shot leaves it cracked.
    virtual std::optional<Sheet> sheet() const { return {}; }

    void noteHit(Point impact, double direction);
    void shedChips();
    void shedEverything();

private:
    void throwShard(const Sheet& from, double along, double drift, double push) const;
    double chipDrift(const Sheet& from, double phase) const;
};

/// A pane in a wall: it stops walking, even when broken, but neither sight nor bullets.
struct objGlassPanel : Kind<objGlassPanel, Glass> {
    static constexpr Traits traits{.depth = -3};

    void timer(int) override { shedEverything(); }
    void step() override;

    /// Breaks it at once.
    void smash(Point impact, double direction);
};

/// A tall make-up mirror, which only a shot breaks.
struct objMakeUpMirror : Kind<objMakeUpMirror, Glass> {
    void create() override;
    void timer(int) override;
    void draw() override;

protected:
    std::optional<Sheet> sheet() const override { return Sheet{.length = 64}; }
};

void playGlassSound();

/// Smashes every intact pane that a flying corpse overlaps.
void scrFlyThroughWindow(const Instance& corpse);

/// Fills a box with the sprite's first frame, repeated and shifted by that many pixels.
void scrDrawTexture(Sprite sprite, const Box& box, Point shift, Colour colour = colours::white);
/// The faint reflection on glass, which slides as the camera moves.
void drawReflection(const Box& box);

} // namespace palmora
