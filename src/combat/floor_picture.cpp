/*
 * Keeps a large picture as a list of patches and draws into it in two stages. Stamping only notes
 * a sprite in the patches it may touch; baking later draws the notes onto the patches' surfaces.
 * Drawing shows surfaces alone, so whatever is still waiting stays unseen until the next bake.
 */
#include "combat/floor_picture.hpp"

namespace palmora {

namespace {

/// How far from its origin a sprite can reach, however it is turned.
double reachOf(Sprite sprite, const Look& look) {
    const SpriteInfo& info = spriteInfo(sprite);
    // Takes the longer side from the origin on each axis. A 32 by 16 sprite with its origin at (8,
    // 8) gives (24, 8), a reach of about 25.3.
    const Point farCorner{max(info.origin.x, info.width - info.origin.x) * look.xscale,
                          max(info.origin.y, info.height - info.origin.y) * look.yscale};
    return distance({}, farCorner);
}

int patchNumber(double coordinate) {
    return floorToInt(coordinate / FloorPicture::patchSize);
}

} // namespace

void FloorPicture::stamp(Sprite sprite, double frame, Point at, const Look& look) {
    if (!sprite)
        return;
    const double reach = reachOf(sprite, look);
    // The last pixel is one less than the width. In a room 640 wide, 639 falls in column 4, while
    // 640 would open a column 5 outside it.
    const int lastColumn = patchNumber(min(at.x + reach, roomWidth() - 1));
    const int lastRow = patchNumber(min(at.y + reach, roomHeight() - 1));
    // At (120, 60) with a reach of 20, columns 0 and 1 of row 0 each get the note. A sprite wholly
    // outside the room leaves the last number below the first, or the first above the last, so
    // nothing is noted.
    for (int row = patchNumber(max(at.y - reach, 0)); row <= lastRow; ++row)
        for (int column = patchNumber(max(at.x - reach, 0)); column <= lastColumn; ++column)
            patchAt(Point{double(column), double(row)} * patchSize).waiting.push_back({sprite, frame, at, look});
}

void FloorPicture::bake() {
    for (Patch& patch : patches_) {
        if (patch.waiting.empty())
            continue;
        if (!patch.surface)
            patch.surface = Surface(patchSize * resolution, patchSize * resolution);
        const DrawingInto target(patch.surface);
        for (Stamp& stamp : patch.waiting) {
            stamp.look.xscale *= resolution;
            stamp.look.yscale *= resolution;
            // From room pixels to the patch's own: (130, 10) in the patch at (128, 0) lands on (4,
            // 20).
            drawSprite(stamp.sprite, stamp.frame, (stamp.at - patch.corner) * resolution, stamp.look);
        }
        patch.waiting.clear();
    }
}

void FloorPicture::absorb(FloorPicture later) {
    // Only surfaces are carried over below, so notes still waiting would be lost without this.
    later.bake();
    for (const Patch& over : later.patches_) {
        Patch& under = patchAt(over.corner);
        if (!under.surface) {
            under.surface = over.surface;
            continue;
        }
        const DrawingInto target(under.surface);
        drawSurface(over.surface, {});
    }
}

void FloorPicture::draw(Point corner, Tint colour, double alpha) const {
    constexpr double scale = 1.0 / resolution;
    for (const Patch& patch : patches_)
        drawSurface(patch.surface, corner + patch.corner, {scale, scale, 0, colour, alpha});
}

// Corners are whole multiples of patchSize, so comparing them exactly works. The reference holds
// only until another patch is added, as the vector may then move.
FloorPicture::Patch& FloorPicture::patchAt(Point corner) {
    for (Patch& patch : patches_)
        if (patch.corner == corner)
            return patch;
    return patches_.emplace_back(Patch{corner});
}

} // namespace palmora
