/*
 * Builds the outlines that the editor shows while a box of walls or tiles is dragged out. The draw
 * functions pass the editor's drag corners and current wall to capsulePreview, which returns a
 * list of sprites and positions without drawing, and drawPieces then puts them on screen. Edge
 * tiles take their own path through edgeStrips, and the screenshot function is independent of
 * both.
 */
#include "assets/building.hpp"
#include "assets/editor.hpp"
#include "editor/editor.hpp"
#include "editor/tile_tools.hpp"
#include "runtime/table.hpp"

#include <algorithm>

namespace palmora {

namespace {

using editor::wallGrid;

struct MaterialLook {
    int wall; ///< Either kind of the pair.
    Sprite vertical;
    Sprite horizontal;
};
constexpr MaterialLook looks[] = {
    {2, sprBrickWallV, sprBrickWallH},  {4, sprSoftWallV, sprSoftWallH},  {8, sprSewerWallV, sprSewerWallH},
    {10, sprPorchWallV, sprPorchWallH}, {12, sprWoodWallV, sprWoodWallH},
};

/// One axis of the box from the start and the end corner.
std::pair<double, double> range(double start, double end, CapsuleRule rule) {
    if (end >= start)
        return {start, end};
    // A backward drag is widened by a cell so that the starting cell stays inside. From cell 3
    // back to cell 1, Tiles gives 1 to 4 and Walls gives 0 to 4; forward from 1 to 3 stays 1 to 3.
    return {rule == CapsuleRule::Tiles ? end : end - wallGrid, start + wallGrid};
}

void drawPieces(const std::vector<PreviewPiece>& pieces) {
    for (const PreviewPiece& piece : pieces)
        drawSprite(piece.sprite, 0, piece.at);
}

} // namespace

std::vector<PreviewPiece> capsulePreview(Point start, Point end, int wall, CapsuleRule rule) {
    // Rounding down to an even number lets both kinds of a pair share a row: 4 and 5 find the soft
    // wall, while 6 and 7 find no row and get the plain sprites.
    const MaterialLook* look = findRow(looks, &MaterialLook::wall, wall - wall % 2);
    const Sprite vertical = look ? look->vertical : sprWallV;
    const Sprite horizontal = look ? look->horizontal : sprWallH;
    const auto [left, right] = range(start.x, end.x, rule);
    const auto [top, bottom] = range(start.y, end.y, rule);
    std::vector<PreviewPiece> pieces;
    // An axis is empty only when its start equals its end, and one empty axis is enough to show
    // nothing.
    if (left == right || top == bottom)
        return pieces;
    // A part of a cell still gets a whole piece, so 2.5 cells take three. A box of 2 by 1 cells
    // yields four horizontal and two vertical pieces.
    for (int k = 0; k < (right - left) / wallGrid; ++k) {
        pieces.push_back({horizontal, {left + wallGrid * k, top}});
        pieces.push_back({horizontal, {left + wallGrid * k, bottom}});
    }
    for (int k = 0; k < (bottom - top) / wallGrid; ++k) {
        pieces.push_back({vertical, {left, top + wallGrid * k}});
        pieces.push_back({vertical, {right, top + wallGrid * k}});
    }
    return pieces;
}

void scrEditorDrawTileCapsule(const objEditor& editor) {
    drawPieces(capsulePreview({editor.tilestartx, editor.tilestarty}, {editor.tileendx, editor.tileendy},
                              editor.currentwall, CapsuleRule::Tiles));
}

void scrEditorDrawWallCapsule(const objEditor& editor) {
    drawPieces(capsulePreview({editor.wallstartx, editor.wallstarty}, {editor.wallendx, editor.wallendy},
                              editor.currentwall, CapsuleRule::Walls));
}

// Uses the wall corners with the Tiles rule, so a backward drag stops one cell short of where
// scrEditorDrawWallCapsule would reach.
void scrEditorDrawWallCapsule2(const objEditor& editor) {
    drawPieces(capsulePreview({editor.wallstartx, editor.wallstarty}, {editor.wallendx, editor.wallendy},
                              editor.currentwall, CapsuleRule::Tiles));
}

void scrDrawEdges(const objEditor& editor) {
    const Sprite edges = editor::tileSets[editor::edgesSet].tileSet;
    for (const EdgeTile& edge : edgeStrips({editor.tilestartx, editor.tilestarty}, {editor.tileendx, editor.tileendy},
                                           {editor.tilex[editor::edgesSet], editor.tiley[editor::edgesSet]}))
        drawSpritePart(edges, 0, {edge.source.x, edge.source.y, edge.source.x + 16, edge.source.y + 16}, edge.at);
}

// The caller's surface is replaced, so its earlier contents are lost; the caller owns the returned
// capture.
std::unique_ptr<CapturedSprite> scrEditorScreenshot(Surface& surface) {
    // The capture holds only what is drawn into its surface, which is nothing: a clear picture of the room's size.
    surface = Surface(roomWidth(), roomHeight());
    return std::make_unique<CapturedSprite>(surface);
}

} // namespace palmora
