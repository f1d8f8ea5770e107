/*
 * Builds a figure out of parts and turns it into an outlined image. `plot` and `tint` fill the
 * layer in hand, `finishPart` shades it and merges it into the frame by height, and `take` adds
 * outlines and shadows and empties the frame for the next figure. Coordinates may be negative, and
 * part number 0 marks an empty cell.
 */
#include "bake/figures/canvas.hpp"

#include <algorithm>

namespace palmora::bake::figures {
namespace {

/// Room for the outline and for looking at a pixel's neighbours.
constexpr int margin = 5;

/// A shadow this deep is drawn in the outline's colour.
constexpr int inkShadow = 4;

bool inReach(int x, int y) {
    // The margin of 5 matches the furthest neighbour that `roundingAt` looks at, so lookups need
    // no checks of their own.
    return std::max(std::abs(x), std::abs(y)) < Canvas::reach - margin;
}

} // namespace

Canvas::Canvas(const Palette& colours) : palette(colours), outline(colours.colour("ink1", {})) {}

void Canvas::Layer::clear() {
    for (int y = used.top; y < used.bottom; ++y)
        std::fill_n(&at(used.left, y), used.width(), Cell{});
    used = {};
}

void Canvas::plot(int x, int y, double height, Pixel colour) {
    if (!inReach(x, y))
        return;
    Cell& cell = inHand.at(x, y);
    // At equal height the later plot wins.
    if (cell.part && cell.height > height)
        return;
    cell = {.colour = colour, .height = height, .part = parts + 1};
    inHand.touch(x, y);
}

void Canvas::tint(int x, int y, Pixel colour) {
    // An empty cell may be tinted too, without effect: it still has no part, and `plot` overwrites
    // its colour.
    if (inReach(x, y))
        inHand.at(x, y).colour = colour;
}

/// Light falls from ahead and from the left: a shaded rim on the far side, a lit band just inside the near one.
int Canvas::roundingAt(int x, int y) {
    const auto open = [&](int dx, int dy) { return inHand.at(x + dx, y + dy).part == 0; };
    // A pixel open to the left and above, but not below, lies between shade and light and keeps
    // its colour.
    if (open(-1, 0) || open(0, 1))
        return open(0, -1) && !open(0, 1) ? 0 : -1;
    if (open(0, -1) || open(1, -1))
        return 1;
    // Only a shape thick enough to have room for it gets a second shaded row, inside its lower
    // edge.
    const bool broad = !open(0, -5) && !open(3, -3) && !open(-2, -4);
    return broad && open(0, 2) ? -1 : 0;
}

/// A round shape that only just reaches into a row leaves a lone pixel there, which would look like a thorn.
void Canvas::trimThorns() {
    const auto filled = [&](int x, int y) { return inHand.at(x, y).part != 0; };
    // Collected first and cleared afterwards; clearing at once would expose the next pixel and eat
    // a thin line away from its end.
    std::vector<Cell*> thorns;
    for (int y = inHand.used.top; y < inHand.used.bottom; ++y)
        for (int x = inHand.used.left; x < inHand.used.right; ++x)
            if (filled(x, y) && filled(x - 1, y) + filled(x + 1, y) + filled(x, y - 1) + filled(x, y + 1) <= 1)
                thorns.push_back(&inHand.at(x, y));
    for (Cell* thorn : thorns)
        *thorn = {};
}

void Canvas::finishPart(Finish finish, int shadow, bool mirrored) {
    if (finish == Finish::rounded)
        trimThorns();
    for (int y = inHand.used.top; y < inHand.used.bottom; ++y) {
        for (int x = inHand.used.left; x < inHand.used.right; ++x) {
            const Cell& cell = inHand.at(x, y);
            // Row 0 covers 0 to 1, so its mirror image is row -1, not row 0. The rounding is still
            // taken at `y`, so the light is mirrored with the part.
            const int row = mirrored ? -1 - y : y;
            Cell& below = frame.at(x, row);
            if (!cell.part)
                continue;
            if (finish == Finish::stain) {
                // A stain recolours what is there and keeps its height and part. It stays off
                // solid parts that stand higher.
                if (below.finish != Finish::solid || below.height <= cell.height)
                    below.colour = cell.colour;
            } else if (!below.part || below.height <= cell.height) {
                const int tones = finish == Finish::rounded ? roundingAt(x, y) : 0;
                below = {palette.shifted(cell.colour, tones), cell.height, cell.part, shadow, finish};
                frame.touch(x, row);
            }
        }
    }
    inHand.clear();
    // The new number lets `outlinedAt` tell the next part from this one.
    ++parts;
}

Pixel Canvas::outlinedAt(int x, int y) {
    const Cell& cell = frame.at(x, y);
    int shadow = 0;
    for (const Cell* near : {&frame.at(x - 1, y), &frame.at(x + 1, y), &frame.at(x, y - 1), &frame.at(x, y + 1)}) {
        if (near->finish == Finish::bare || near->part == cell.part)
            continue;
        // A bare pixel is outlined only next to something more than 2 higher: at height 3 beside 6
        // it is, beside 5 it is not.
        if (cell.finish == Finish::bare && (!cell.part || cell.height < near->height - 2))
            return outline;
        if (cell.finish == Finish::rounded && near->height > cell.height)
            shadow = std::max(shadow, near->shadow);
    }
    if (!cell.part)
        return {};
    // A shadow of 3 darkens by three tones; from 4 on the pixel takes the outline's colour.
    return shadow >= inkShadow ? outline : palette.shifted(cell.colour, -shadow);
}

std::pair<Image, Bounds> Canvas::take() {
    // One pixel wider on each side, because outlines are drawn on the empty cells around the
    // figure.
    const Bounds box{frame.used.left - 1, frame.used.top - 1, frame.used.right + 1, frame.used.bottom + 1};
    Image image(box.width(), box.height());
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            image.at(x - box.left, y - box.top) = outlinedAt(x, y);
    frame.clear();
    return {std::move(image), box};
}

} // namespace palmora::bake::figures
