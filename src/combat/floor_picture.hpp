#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// A picture of the whole room at twice its resolution. It is made of square patches that come into being as they
/// are drawn on, so it costs memory and drawing time only where something has been spilled.
class FloorPicture {
public:
    static constexpr int resolution = 2;
    static constexpr int patchSize = 128; ///< In room pixels.

    /// Notes a sprite to be drawn into the picture. What lies outside the current room is left out.
    void stamp(Sprite sprite, double frame, Point at, const Look& look);
    /// Draws all noted sprites, a patch at a time, since changing the drawing target is dear.
    void bake();
    /// Lays another picture over this one and takes its patches.
    void absorb(FloorPicture later);

    bool empty() const { return patches_.empty(); }
    void draw(Point corner = {}, Tint colour = {}, double alpha = 1) const;

private:
    struct Stamp {
        Sprite sprite;
        double frame;
        Point at;
        Look look;
    };
    struct Patch {
        Point corner;
        Surface surface = {};
        std::vector<Stamp> waiting = {};
    };

    Patch& patchAt(Point corner);

    std::vector<Patch> patches_;
};

} // namespace palmora
