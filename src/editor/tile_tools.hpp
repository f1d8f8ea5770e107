#pragma once

#include "runtime/asset.hpp"
#include "runtime/maths.hpp"
#include "runtime/room.hpp"

#include <vector>

namespace palmora {

/// Repaints the patch of tiles of the layer that look like the one under the point, as far as they touch edge to edge.
/// Nothing happens where there is no tile, or where it looks as asked already.
void scrEditorFillTiles(Point at, Point source, Sprite tileSet, double layer);

/// The older fill: up to four single paths from the point, each ending where it has no tile of the old look beside
/// it, so a patch with side arms is only partly repainted. Tile sets are neither compared nor changed, and each tile
/// repainted holds the game still for 10 ms.
void scrEditorFillTilesOld(Point at, Point source, double layer);
/// Shows every layer as it is: the layers' fading is all the showing there is.
void scrEditorTilesLayerSetVisible();

/// Moves every listed tile one layer pair back (down) or forward (up) among the depths 990 to 1009, fading the ones
/// behind the working pair by how deep they lie. Each tile moves once, however often the list holds it.
void scrEditorTilesPushDown(const std::vector<TileId>& tiles);
void scrEditorTilesPushUp(const std::vector<TileId>& tiles);

/// One cell of a border laid along a rectangle.
struct EdgeTile {
    Point source;
    Point at;
};
/// The borders of the rectangle from the EDGES cell chosen: outside it for the upper rows of the set, along its inside
/// for the lower.
std::vector<EdgeTile> edgeStrips(Point start, Point end, Point cell);

} // namespace palmora
