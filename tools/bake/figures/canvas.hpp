#pragma once

#include "bake/figures/thing.hpp"
#include "bake/palette.hpp"

namespace palmora::bake::figures {

/// One frame in the making. Parts are plotted pixel by pixel with their heights, and the highest shows.
class Canvas {
public:
    /// How far a picture may reach from the origin, which is a corner between four pixels.
    static constexpr int reach = 80;

    explicit Canvas(const Palette& colours);

    /// Adds a pixel to the part in hand.
    void plot(int x, int y, double height, Pixel colour);

    /// Recolours a pixel that the part in hand already has.
    void tint(int x, int y, Pixel colour);

    /// Lays the part in hand among the others. What lies just below its edge is darkened by `shadow` tones.
    void finishPart(Finish finish, int shadow, bool mirrored);

    /// The finished frame, outlined, and its box relative to the origin. Leaves the canvas blank.
    std::pair<Image, Bounds> take();

private:
    struct Cell {
        Pixel colour;
        double height = 0;
        int part = 0; ///< 0 is empty.
        int shadow = 0;
        Finish finish = Finish::bare;
    };

    struct Layer {
        std::vector<Cell> cells = std::vector<Cell>(4 * reach * reach);
        Bounds used;

        Cell& at(int x, int y) { return cells[(y + reach) * 2 * reach + x + reach]; }
        void touch(int x, int y) { used = used.joined({x, y, x + 1, y + 1}); }
        void clear();
    };

    void trimThorns();
    int roundingAt(int x, int y);
    Pixel outlinedAt(int x, int y);

    const Palette& palette;
    Pixel outline;
    Layer inHand;
    Layer frame;
    int parts = 0;
};

} // namespace palmora::bake::figures
