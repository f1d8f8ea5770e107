/*
 * Paints a room as an image from what the baker knows of it. drawRoom lets drawScene paint
 * backgrounds, tiles and instances at the room's own scale, enlarges the result once, and then
 * draws the walking grid and the markers on top. Up to drawScene everything counts in room pixels,
 * while the later steps paint in picture pixels, with mark and drawGrid doing the conversion.
 */
#include "bake/rooms/picture.hpp"

#include "bake/font.hpp"
#include "bake/rooms/checks.hpp"

#include <algorithm>
#include <functional>

namespace palmora::bake::rooms {
namespace {

constexpr int enlargement = 2;
constexpr int numberedLines = 64;
constexpr Pixel emptiness{44, 20, 60, 255};
constexpr Pixel labelPaper{0, 0, 0, 170};
constexpr Pixel markerInk{92, 248, 184, 255};
constexpr Pixel enemyInk{255, 60, 60, 255};
constexpr Pixel gridInk{255, 255, 255, 50};
constexpr Pixel blockedInk{255, 0, 60, 60};
constexpr Pixel cutOffInk{0, 80, 255, 90};

// Pixels outside the picture are dropped, so callers may pass areas that reach over its edge.
void blend(Image& picture, int x, int y, Pixel colour) {
    if (colour.a > 0 && picture.contains(x, y))
        picture.at(x, y) = over(colour, picture.at(x, y));
}

void fill(Image& picture, Area area, Pixel colour) {
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x)
            blend(picture, x, y, colour);
}

void drawTile(Image& picture, const Tile& tile) {
    const Area& from = tile.source;
    paste(picture, cropped(tile.set->frames[0], {from.x, from.y, from.x + from.width, from.y + from.height}), tile.at.x,
          tile.at.y);
}

void drawSprite(Image& picture, const Placed& placed) {
    const Pose pose(placed);
    const Area bounds = pose.bounds();
    const Image& frame = shownFrame(placed);
    const int tint = static_cast<int>(placed.number("image_blend", 0xffffff));
    const double alpha = placed.number("image_alpha", 1);
    const auto times = [](int channel, double share) { return static_cast<std::uint8_t>(channel * share); };
    // Walks over the room pixels and asks for the sprite pixel behind each, so a turned or
    // stretched sprite gets no holes. Corners of the bounds that lie outside the frame are
    // skipped.
    for (int y = bounds.y; y < bounds.y + bounds.height; ++y)
        for (int x = bounds.x; x < bounds.x + bounds.width; ++x)
            if (const Point own = pose.toSprite({x, y}); frame.contains(own.x, own.y)) {
                // The lowest byte of the tint is red: 0x0000ff keeps red and puts out green and
                // blue. Channels lose their fraction, so 255 at half alpha becomes 127.
                const Pixel p = frame.at(own.x, own.y);
                blend(picture, x, y,
                      {times(p.r, (tint & 255) / 255.0), times(p.g, (tint >> 8 & 255) / 255.0),
                       times(p.b, (tint >> 16 & 255) / 255.0), times(p.a, alpha)});
            }
}

void drawInstance(Image& picture, const Placed& placed) {
    if (placed.role == Role::wall) {
        // Assigning numbers replaces the whole map, so the shadow keeps none of the wall's own
        // fields. Furnishings need no such step, as Placer::addShadow makes their shadows
        // instances of their own.
        Placed shadow = placed;
        shadow.x += wallShadow;
        shadow.y += wallShadow;
        shadow.numbers = {{"image_blend", 0}, {"image_alpha", 0.5}};
        drawSprite(picture, shadow);
    }
    drawSprite(picture, placed);
}

Image drawScene(const Room& room) {
    Image picture(room.width, room.height);
    fill(picture, {0, 0, room.width, room.height}, room.colour.a > 0 ? room.colour : emptiness);
    for (const Background& layer : room.backgrounds)
        for (int y = 0; y < room.height; y += layer.sprite->frames[0].height)
            for (int x = 0; x < room.width; x += layer.sprite->frames[0].width)
                paste(picture, layer.sprite->frames[0], x, y);
    // Greater depth lies further back and is painted first. Entries of equal depth keep the order
    // of insertion, so tiles lie under instances there.
    std::multimap<double, std::function<void()>, std::greater<>> deepestFirst;
    for (const Tile& tile : room.tiles)
        deepestFirst.emplace(tile.depth, [&] { drawTile(picture, tile); });
    for (const Placed& placed : room.instances)
        if (placed.sprite && placed.number("visible", 1) != 0)
            deepestFirst.emplace(placed.drawDepth(), [&] { drawInstance(picture, placed); });
    for (const auto& [depth, draw] : deepestFirst)
        draw();
    return picture;
}

void label(Image& picture, int x, int y, const std::string& text) {
    const Image letters = tinyFont().render(upperCased(codePoints(text)));
    fill(picture, {x, y, letters.width * enlargement + 2, letters.height * enlargement + 2}, labelPaper);
    paste(picture, letters, x + 1, y + 1, enlargement);
}

// The point is in room pixels: 100, 50 puts the centre at 200, 100 and the label at 203, 103.
void mark(Image& picture, Point at, const std::string& text, Pixel ink) {
    constexpr int arm = 6;
    const Point centre{at.x * enlargement, at.y * enlargement};
    fill(picture, {centre.x - arm, centre.y - 1, 2 * arm, 2}, ink);
    fill(picture, {centre.x - 1, centre.y - arm, 2, 2 * arm}, ink);
    label(picture, centre.x + arm / 2, centre.y + arm / 2, text);
}

void drawGrid(Image& picture, const Room& room) {
    const WalkGrid grid(room);
    constexpr int side = cellSize * enlargement;
    // Cells that can be reached stay clear. Of the rest, red ones are blocked and blue ones are
    // free but cut off.
    for (int y = 0; y < room.height; y += cellSize)
        for (int x = 0; x < room.width; x += cellSize)
            if (!grid.reachable({x, y}))
                fill(picture, {x * enlargement, y * enlargement, side, side},
                     grid.blocked({x, y}) ? blockedInk : cutOffInk);
    // One loop serves both directions and runs along the longer side; lines past the shorter side
    // are dropped by blend. The labels give room pixels.
    for (int along = 0; along < std::max(room.width, room.height); along += wallLength) {
        const int at = along * enlargement;
        fill(picture, {at, 0, 1, picture.height}, gridInk);
        fill(picture, {0, at, picture.width, 1}, gridInk);
        if (along % numberedLines == 0) {
            label(picture, at, 0, std::to_string(along));
            label(picture, 0, at, std::to_string(along));
        }
    }
}

} // namespace

Image drawRoom(const Room& room, bool grid) {
    Image picture(room.width * enlargement, room.height * enlargement);
    paste(picture, drawScene(room), 0, 0, enlargement);
    if (grid)
        drawGrid(picture, room);
    // An enemy with a picture is marked only with the grid, but a thing without a picture always,
    // as drawScene skips it. The label leaves out three letters: objCleaner reads CLEANER.
    for (const Placed& placed : room.instances)
        if (!placed.sprite || (grid && placed.role == Role::enemy))
            mark(picture, {static_cast<int>(placed.x), static_cast<int>(placed.y)}, placed.kind.substr(3),
                 placed.role == Role::enemy ? enemyInk : markerInk);
    for (const Spot& spot : room.spots)
        if (grid)
            mark(picture, spot.at, "SPOT", markerInk);
    return picture;
}

} // namespace palmora::bake::rooms
