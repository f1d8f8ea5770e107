/*
 * Lays, fills, samples, erases and shifts the editor's tiles. A drag goes through tileHeld, which
 * notes its start and end on the grid, and tileRelease, which covers the area with floor, edge
 * strips or overlay; tiledraw marks that one is under way. Each tile set remembers its own chosen
 * cell in tilex and tiley, indexed by currenttileset. New tiles are made through lay, which
 * records their ids in tilelist so that they can be cleared later.
 */
#include "editor/tile_tools.hpp"

#include "editor/editor.hpp"
#include "runtime/assets.hpp"
#include "runtime/system.hpp"

#include <algorithm>
#include <cmath>
#include <deque>

namespace palmora {

namespace {

using editor::tileGrid;
using editor::wallGrid;

// Rounds down, also below zero: with a grid of 16, 37 gives 32 and -5 gives -16.
double snap(double value, double grid) {
    return std::floor(value / grid) * grid;
}

Point setSize(Sprite tileSet) {
    const SpriteInfo& info = spriteInfo(tileSet);
    return {info.width, info.height};
}

/// A tile's look: its set and the corner of its cell.
struct Look16 {
    Sprite tileSet;
    Point source;
    friend bool operator==(const Look16&, const Look16&) = default;
};

// The right and bottom of the source are left out, so tiles of different sizes with the same
// corner count as alike.
Look16 lookOf(const Tile& tile) {
    return {tile.tileSet, {tile.source.left, tile.source.top}};
}

// Changes the tile in place, so its id, position and depth stay as they were and tilelist remains
// valid.
void repaint(Tile& tile, const Look16& look) {
    tile.tileSet = look.tileSet;
    tile.source = {look.source.x, look.source.y, look.source.x + tileGrid, look.source.y + tileGrid};
}

} // namespace

// Spreads from the tile at the point to its four neighbours as long as they have the same look. It
// repaints tiles that exist and adds none, so a gap stops it.
void scrEditorFillTiles(Point at, Point source, Sprite tileSet, double layer) {
    const Tile* start = findTile(tileAt(at, layer));
    if (!start)
        return;
    const Look16 from = lookOf(*start);
    const Look16 to{tileSet, source};
    // Without this return the repainted tiles would still match the old look and be queued again
    // without end.
    if (from == to)
        return;
    std::deque<TileId> queue{start->id};
    repaint(*findTile(start->id), to);
    while (!queue.empty()) {
        const Point here = findTile(queue.front())->position;
        for (const Point step : {Point{-tileGrid, 0}, Point{0, -tileGrid}, Point{tileGrid, 0}, Point{0, tileGrid}}) {
            Tile* next = findTile(tileAt(here + step, layer));
            if (next && lookOf(*next) == from) {
                // Painting before queueing also marks the tile as visited, so it enters the queue
                // only once.
                repaint(*next, to);
                queue.push_back(next->id);
            }
        }
        queue.pop_front();
    }
}

// Compares and changes only the source corner; the tiles keep their sets. From each of the four
// neighbours it follows a single path, painting as it goes, and stops where no neighbour has the
// old look, without returning to branches that it passed.
void scrEditorFillTilesOld(Point at, Point source, double layer) {
    Tile* start = findTile(tileAt(at, layer));
    if (!start)
        return;
    const Point from{start->source.left, start->source.top};
    // As each painted tile must stop matching for the walks to end, equal corners are turned away
    // here.
    if (from == source)
        return;
    const auto hasOldLook = [&](Point p) {
        const Tile* tile = findTile(tileAt(p, layer));
        return tile && Point{tile->source.left, tile->source.top} == from;
    };
    const auto paint = [&](Point p) {
        Tile& tile = *findTile(tileAt(p, layer));
        tile.source = {source.x, source.y, source.x + tileGrid, source.y + tileGrid};
    };
    paint(at);
    constexpr Point steps[] = {{-tileGrid, 0}, {0, -tileGrid}, {tileGrid, 0}, {0, tileGrid}};
    constexpr double pause = 10;
    for (const Point first : steps) {
        for (Point walker = at + first; hasOldLook(walker);) {
            paint(walker);
            stall(pause);
            // The first match in the order left, up, right, down decides where the walk goes.
            const auto next = std::ranges::find_if(steps, [&](Point step) { return hasOldLook(walker + step); });
            if (next == std::end(steps))
                break;
            walker = walker + *next;
        }
    }
}

void scrEditorTilesLayerSetVisible() {}

// Moves tiles two depths down and fades them by their new depth: one at 1000 goes to 1002 and gets
// alpha 0.5.
void scrEditorTilesPushDown(const std::vector<TileId>& tiles) {
    struct Fade {
        double depth;
        double alpha;
    };
    std::vector<TileId> moved;
    for (const TileId id : tiles) {
        const Tile* tile = findTile(id);
        // The deepest tile taken, at 1007, ends at 1009, the deepest that scrEditorTilesPushUp
        // takes back. An id listed twice is moved once.
        if (!tile || tile->depth < 990 || tile->depth > 1007 || std::ranges::find(moved, id) != moved.end())
            continue;
        const double depth = tile->depth + 2;
        setTileDepth(id, depth);
        findTile(id)->alpha = depth <= 1001   ? 1
                              : depth <= 1003 ? 0.5
                              : depth <= 1005 ? 0.25
                              : depth <= 1007 ? 0.125
                                              : 0.1;
        moved.push_back(id);
    }
}

void scrEditorTilesPushUp(const std::vector<TileId>& tiles) {
    std::vector<TileId> moved;
    for (const TileId id : tiles) {
        const Tile* tile = findTile(id);
        // The range mirrors the one for pushing down: 992 to 1009 becomes 990 to 1007.
        if (!tile || tile->depth < 992 || tile->depth > 1009 || std::ranges::find(moved, id) != moved.end())
            continue;
        const double depth = tile->depth - 2;
        setTileDepth(id, depth);
        // A tile raised to 999 or less becomes invisible: one at 1001 goes to 999 with alpha 0,
        // and pushing it down again brings it back to 1001 with alpha 1.
        findTile(id)->alpha = depth <= 999 ? 0 : depth <= 1001 ? 1 : depth <= 1003 ? 0.5 : depth <= 1005 ? 0.25 : 0.125;
        moved.push_back(id);
    }
    scrEditorTilesLayerSetVisible();
}

// Does not look for a tile already at that place, so a caller that wants to replace one must
// delete it first.
TileId objEditor::lay(Sprite tileSet, Point source, double size, Point at, double depth) {
    const TileId id = addTile({.tileSet = tileSet,
                               .source = {source.x, source.y, source.x + size, source.y + size},
                               .position = at,
                               .depth = depth});
    tilelist.push_back(id);
    return id;
}

// Moves the chosen cell by one, however large steps is, and wraps at the ends of rows and of the
// set. In a 64 by 32 set with a grid of 16, forward from (48, 0) is (0, 16), and from (48, 16) it
// is (0, 0).
void objEditor::tileWheel(int steps) {
    const Point size = setSize(editor::tileSets[currenttileset].tileSet);
    double& x = tilex[currenttileset];
    double& y = tiley[currenttileset];
    if (steps > 0) {
        if (x < size.x - tileGrid) {
            x += tileGrid;
        } else {
            x = 0;
            y = y < size.y - tileGrid ? y + tileGrid : 0;
        }
    } else {
        if (x > 0) {
            x -= tileGrid;
        } else {
            x = size.x - tileGrid;
            y = y > 0 ? y - tileGrid : size.y - tileGrid;
        }
    }
}

void objEditor::tileHeld(Point p) {
    const Point size = setSize(editor::tileSets[currenttileset].tileSet);
    const double left = panelLeft() + 32;
    // The picker is ignored during a drag, so drawing across it does not change the cell in use.
    if (!tiledraw && p.x > left && p.x < left + size.x && p.y > editor::pickerTop &&
        p.y < editor::pickerTop - 1 + size.y) {
        tilex[currenttileset] = snap(p.x - left, tileGrid);
        tiley[currenttileset] = snap(p.y - editor::pickerTop, tileGrid);
        // While tilewall is not 0 the test below keeps tiles from being drawn, so choosing a cell
        // switches back to them.
        tilewall = 0;
        return;
    }
    if (tilewall != 0 || p.x >= panelLeft() - tileGrid)
        return;
    // These tools and keys belong to tilePress, and no drag may start alongside them.
    if (fill || isHeld(Key::Ctrl) || isHeld(Key::Shift) || sample)
        return;
    const double grid = capsuletile ? wallGrid : tileGrid;
    // Only the first call of a drag sets the start; later calls move the end.
    if (!tiledraw) {
        tilestartx = snap(p.x, grid);
        tilestarty = snap(p.y, grid);
    }
    tiledraw = true;
    // The end is taken one tile further on, so a plain click still covers a cell: with a grid of
    // 16, a press at 37 gives start 32 and end 48.
    tileendx = snap(p.x + tileGrid, grid);
    tileendy = snap(p.y + tileGrid, grid);
}

void objEditor::tileRelease() {
    if (!tiledraw)
        return;
    tiledraw = false;
    Point start{tilestartx, tilestarty};
    Point end{tileendx, tileendy};
    const Sprite tileSet = editor::tileSets[currenttileset].tileSet;
    const Point cell{tilex[currenttileset], tiley[currenttileset]};
    if (currenttileset <= editor::lastFloorSet) {
        const double grid = capsuletile ? wallGrid : tileGrid;
        // A drag to the left is turned round and widened by one cell, so that the cell where it
        // began is kept. With a grid of 16, 64 to 32 becomes 32 to 80.
        if (end.x < start.x)
            std::swap(start.x, end.x), end.x += grid;
        if (end.y < start.y)
            std::swap(start.y, end.y), end.y += grid;
        for (int c = 0; c < (end.x - start.x) / tileGrid; ++c) {
            for (int r = 0; r < (end.y - start.y) / tileGrid; ++r) {
                const Point at = start + Point{tileGrid * c, tileGrid * r};
                // The floor holds one tile to a cell, so the old one goes first. Overlay tiles
                // further down are laid over what is there.
                deleteTile(tileAt(at, editor::floorLayer));
                lay(tileSet, cell, tileGrid, at, editor::floorLayer);
            }
        }
        if (capsuletile) {
            const editor::WallPair pair = editor::materialOf(currentwall);
            layCapsule(pair.vertical, pair.horizontal, {start.x, start.y, end.x, end.y});
        }
        return;
    }
    // Edge strips need an area of more than one cell both ways; a narrower drag lays the chosen
    // edge cell like any other overlay.
    if (currenttileset == editor::edgesSet && std::abs(end.x - start.x) > tileGrid &&
        std::abs(end.y - start.y) > tileGrid) {
        scrAddEdges();
        return;
    }
    // Walks from the start towards the end in either direction and leaves the end out: with a grid
    // of 16, 64 to 32 lays tiles at 64 and 48.
    for (int c = 0; c < std::abs(end.x - start.x) / tileGrid; ++c) {
        for (int r = 0; r < std::abs(end.y - start.y) / tileGrid; ++r) {
            const double x = start.x < end.x ? start.x + tileGrid * c : start.x - tileGrid * c;
            const double y = start.y < end.y ? start.y + tileGrid * r : start.y - tileGrid * r;
            lay(tileSet, cell, tileGrid, {x, y}, editor::overlayLayer);
        }
    }
}

void objEditor::scrAddEdges() {
    for (const EdgeTile& edge :
         edgeStrips({tilestartx, tilestarty}, {tileendx, tileendy}, {tilex[editor::edgesSet], tiley[editor::edgesSet]}))
        lay(editor::tileSets[editor::edgesSet].tileSet, edge.source, tileGrid, edge.at, editor::overlayLayer);
}

// Frames an area with tiles for its four sides; start and end may be any two opposite corners.
// Strips of the outer kind lie just outside the area and leave its corners open, while inner
// strips lie within it and overlap in the corner cells.
std::vector<EdgeTile> edgeStrips(Point start, Point end, Point cell) {
    const double left = std::min(start.x, end.x), right = std::max(start.x, end.x);
    const double top = std::min(start.y, end.y), bottom = std::max(start.y, end.y);
    // Four edge pieces stand side by side in a block 64 px wide, and any of them chooses the
    // block: cell x 80 gives base 64, with pieces at 64, 80, 96 and 112.
    const double base = snap(cell.x, 64);
    const double row = cell.y;
    // The row decides the kind. Inner strips use the opposite piece on each side, such as column 0
    // on the left where outer strips use 16.
    const bool outer = row < 128;
    const auto source = [&](double column) { return Point{base + column, row}; };
    std::vector<EdgeTile> tiles;
    for (int k = 0; k < (bottom - top) / tileGrid; ++k) {
        const double y = top + tileGrid * k;
        tiles.push_back(outer ? EdgeTile{source(16), {left - tileGrid, y}} : EdgeTile{source(0), {left, y}});
        tiles.push_back(outer ? EdgeTile{source(0), {right, y}} : EdgeTile{source(16), {right - tileGrid, y}});
    }
    for (int k = 0; k < (right - left) / tileGrid; ++k) {
        const double x = left + tileGrid * k;
        tiles.push_back(outer ? EdgeTile{source(32), {x, top - tileGrid}} : EdgeTile{source(48), {x, top}});
        tiles.push_back(outer ? EdgeTile{source(48), {x, bottom}} : EdgeTile{source(32), {x, bottom - tileGrid}});
    }
    return tiles;
}

void objEditor::tilePress(Point p) {
    const Sprite tileSet = editor::tileSets[currenttileset].tileSet;
    const Point cell{tilex[currenttileset], tiley[currenttileset]};
    const double layer = editor::layerOf(currenttileset);
    // Sampling takes the whole press and switches itself off, even if no tile was found. The
    // actions after it do not exclude each other.
    if (sample && inWorkArea(p)) {
        sampleTileAt(p);
        sample = false;
        return;
    }
    if (fill)
        scrEditorFillTiles({snap(p.x, tileGrid), snap(p.y, tileGrid)}, cell, tileSet, layer);
    // Lays the tile exactly at the pointer, off the grid; the plain erase snaps to the grid, and
    // the Ctrl erase does not.
    if (isHeld(Key::Ctrl))
        lay(tileSet, cell, tileGrid, p, layer);
    if (isHeld(Key::Shift)) {
        if (const Tile* tile = findTile(tileAt(p, editor::floorLayer)))
            showMessage(std::string(nameOf(tile->tileSet)));
        sampleTileAt(p);
    }
}

// Takes the set and cell of the floor tile as the current choice. Overlay tiles are not looked at,
// and an empty place or a set that the editor does not list leaves the choice alone.
void objEditor::sampleTileAt(Point p) {
    const Tile* tile = findTile(tileAt(p, editor::floorLayer));
    if (!tile)
        return;
    const int set = editor::tileSetIndex(tile->tileSet);
    if (set < 0)
        return;
    currenttileset = set;
    tilex[set] = tile->source.left;
    tiley[set] = tile->source.top;
}

void objEditor::tileErase(Point p) {
    // The chosen tile set decides the layer, so erasing an overlay tile leaves the floor beneath
    // it.
    const double layer = currenttileset >= 6 ? editor::overlayLayer : editor::floorLayer;
    if (isHeld(Key::Ctrl)) {
        // Tries the 36 points from 3 px before the pointer to 2 px after it on both axes, without
        // snapping, which suits tiles that were laid off the grid.
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 6; ++j)
                deleteTile(tileAt(p + Point{i - 3.0, j - 3.0}, layer));
        return;
    }
    deleteTile(tileAt({snap(p.x, tileGrid), snap(p.y, tileGrid)}, layer));
}

} // namespace palmora
