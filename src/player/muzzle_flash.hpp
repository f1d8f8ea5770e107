#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// A shot's animation goes on from whatever frame the walk had reached, so it may pass over its first frame, the one
/// with the flash, or end before it is drawn at all. This shows that frame for a moment and leaves the timing alone.
struct MuzzleFlash {
    static constexpr int framesShown = 2;

    Sprite firing;
    int framesLeft = 0;
    RECORD_FIELDS(firing, framesLeft)

    /// Without a sprite, nothing was fired.
    void ignite(Sprite sprite) {
        if (sprite)
            *this = {sprite, framesShown};
    }
    bool isLit() const { return framesLeft > 0; }
    /// Call it after each drawing.
    void fade() { framesLeft -= isLit(); }
};

} // namespace palmora
