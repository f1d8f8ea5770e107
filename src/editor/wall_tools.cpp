/*
 * Lays and removes walls, doors and windows in the editor, and adds the corner pieces where walls
 * meet or end. Holding the button picks a piece from the palette or stretches a drag, kept in
 * walldraw and the wallstart and wallend fields; releasing it turns the drag into a row of walls
 * or a closed rectangle. Doors and windows skip the drag and go down on the press. Corners are
 * tiles derived from the standing walls, so they are rebuilt after walls are laid or removed.
 */
#include "assets/building.hpp"
#include "editor/editor.hpp"
#include "frame/walls.hpp"
#include "world/door.hpp"
#include "world/glass.hpp"

#include <algorithm>
#include <cmath>

namespace palmora {

namespace {

using editor::wallGrid;

constexpr double cornerSize = 8;

constexpr KindId horizontalWalls[] = {kindOf<objEditorWallH>,     kindOf<objEditorBrickWallH>,
                                      kindOf<objEditorSoftWallH>, kindOf<objEditorPorchWallH>,
                                      kindOf<objWoodWallH>,       kindOf<objSewerWallH>};
constexpr KindId verticalWalls[] = {kindOf<objEditorWallV>,     kindOf<objEditorBrickWallV>,
                                    kindOf<objEditorSoftWallV>, kindOf<objEditorPorchWallV>,
                                    kindOf<objWoodWallV>,       kindOf<objSewerWallV>};

bool isHorizontal(KindId kind) {
    return std::ranges::find(horizontalWalls, kind) != std::end(horizontalWalls);
}

/// Whether the piece, moved by the offset, overlaps one of those kinds other than itself.
bool overlapsAny(const Instance& piece, std::span<const KindId> kinds, Point offset = {}) {
    return std::ranges::any_of(kinds, [&](KindId kind) { return piece.meeting(kind, piece.position() + offset); });
}

bool wallAt(const Instance& piece, Point offset) {
    return piece.meeting(kindOf<objWall>, piece.position() + offset) != nullptr;
}

bool isDoorOrWindow(int wall) {
    return wall == 6 || wall == 7 || wall == 14 || wall == 15;
}

/// The corners of one piece, by the rules of its orientation; several may give the same point.
std::vector<Point> cornersOf(const Instance& piece, bool horizontal) {
    // A lone horizontal piece meets nothing, so only the two free-end rules apply: one corner at
    // its start and one at wallGrid - 8, inside its far end. Where a wall is met 8 px right and
    // up, the corner goes just past the end instead, at wallGrid.
    const Point at = piece.position();
    std::vector<Point> corners;
    if (horizontal) {
        if (wallAt(piece, {0, 0}))
            corners.push_back(at);
        if (wallAt(piece, {cornerSize, -cornerSize}))
            corners.push_back(at + Point{wallGrid, 0});
        if (wallAt(piece, {0, -cornerSize}))
            corners.push_back(at);
        if (!wallAt(piece, {cornerSize, 0}) && !wallAt(piece, {cornerSize, -cornerSize}))
            corners.push_back(at + Point{wallGrid - cornerSize, 0});
        if (!wallAt(piece, {-cornerSize, 0}))
            corners.push_back(at);
    } else {
        if (wallAt(piece, {-cornerSize, 0}))
            corners.push_back(at);
        if (!wallAt(piece, {0, cornerSize}) && !wallAt(piece, {-cornerSize, cornerSize}))
            corners.push_back(at + Point{0, wallGrid - cornerSize});
        if (!wallAt(piece, {0, -cornerSize}))
            corners.push_back(at);
    }
    return corners;
}

} // namespace

void scrAddCorners() {
    removeTiles(editor::cornerLayer);
    objEditor* editor = first<objEditor>();
    struct CornerRow {
        KindId kind;
        bool horizontal;
        double cell; ///< Along the top row of tlCorners.
    };
    // Soft, porch, wood and sewer walls have no row and so get no corners of their own.
    constexpr CornerRow rows[] = {
        {kindOf<objEditorWallH>, true, 0},
        {kindOf<objEditorWallV>, false, 0},
        {kindOf<objEditorBrickWallH>, true, 8},
        {kindOf<objEditorBrickWallV>, false, 8},
    };
    for (const CornerRow& row : rows) {
        for (const Instance& piece : all(row.kind)) {
            if (piece.kind() != row.kind)
                continue;
            for (const Point corner : cornersOf(piece, row.horizontal)) {
                const Tile tile{.tileSet = tlCorners,
                                .source = {row.cell, 0, row.cell + cornerSize, cornerSize},
                                .position = corner,
                                .depth = editor::cornerLayer};
                const TileId id = addTile(tile);
                if (editor)
                    editor->tilelist.push_back(id);
            }
        }
    }
}

void objEditor::layWall(KindId kind, Point at) {
    Instance& piece = spawn(kind, at);
    // The piece has to exist before it can be tested. One that overlaps a wall of its own
    // direction is taken away again, so repeated drags do not pile up; walls that cross are left.
    if (overlapsAny(piece, isHorizontal(kind) ? std::span<const KindId>(horizontalWalls) : verticalWalls))
        piece.destroy();
}

void objEditor::layCapsule(KindId vertical, KindId horizontal, Box box) {
    if (box.left < box.right && box.top < box.bottom) {
        // Three cells by two give six horizontal and four vertical pieces; an empty box lays none
        // but still refreshes the corners.
        for (int k = 0; k < std::ceil(box.width() / wallGrid); ++k) {
            layWall(horizontal, {box.left + wallGrid * k, box.top});
            layWall(horizontal, {box.left + wallGrid * k, box.bottom});
        }
        for (int k = 0; k < std::ceil(box.height() / wallGrid); ++k) {
            layWall(vertical, {box.left, box.top + wallGrid * k});
            layWall(vertical, {box.right, box.top + wallGrid * k});
        }
    }
    scrAddCorners();
}

void objEditor::wallHeld(Point p) {
    const double left = panelLeft() + 32;
    if (p.x > left && p.x < left + 256 && p.y > editor::paletteTop && p.y < editor::paletteBottom) {
        tilewall = 1;
        // Eight pieces to a row: column 2 of row 1 is 2 + 8 = 10. Places past the last piece give
        // the last piece.
        currentwall =
            std::min(editor::lastWall, static_cast<int>(std::floor((p.x - left) / wallGrid) +
                                                        8 * std::floor((p.y - editor::paletteTop) / wallGrid)));
        return;
    }
    // Doors and windows are laid by the press, one to a cell; a drag lays walls only.
    if (tilewall != 1 || isDoorOrWindow(currentwall))
        return;
    // Leaving the work area in mid-drag keeps the last end, so a release outside still lays up to
    // there.
    if (!inWorkArea(p))
        return;
    if (!walldraw) {
        wallstartx = std::floor(p.x / wallGrid) * wallGrid;
        wallstarty = std::floor(p.y / wallGrid) * wallGrid;
        walldraw = true;
    }
    // The end is the far edge of the pointer's cell, so a press that never leaves cell 2 runs from
    // 2 to 3 and lays one wall.
    wallendx = std::floor((p.x + wallGrid) / wallGrid) * wallGrid;
    wallendy = std::floor((p.y + wallGrid) / wallGrid) * wallGrid;
}

void objEditor::wallPress(Point p) {
    if (!inWorkArea(p) || !isDoorOrWindow(currentwall))
        return;
    const Point cell{std::floor(p.x / wallGrid) * wallGrid, std::floor(p.y / wallGrid) * wallGrid};
    const KindId kind = editor::walls[currentwall].placed;
    // A door shifts itself off the grid point it was laid on; what was laid there counts as standing in the cell.
    for (const Instance& piece : all(kindOf<objEditorDoorV>))
        if (doorCell(piece) == cell)
            return;
    for (const Instance& piece : all(kindOf<objGlassPanel>))
        if (piece.position() == cell)
            return;
    spawn(kind, cell);
}

void objEditor::wallRelease() {
    if (!walldraw)
        return;
    walldraw = false;
    const Point start{wallstartx, wallstarty};
    const Point end{wallendx, wallendy};
    if (wallcapsule) {
        // Dragging left or up swaps the sides and widens the box by a cell each way: from cell 2
        // to cell 0 the end is 1, giving left 0 and right 3.
        Box box{start.x, start.y, end.x, end.y};
        if (end.x < start.x)
            box.left = end.x - wallGrid, box.right = start.x + wallGrid;
        if (end.y < start.y)
            box.top = end.y - wallGrid, box.bottom = start.y + wallGrid;
        const editor::WallPair pair = editor::materialOf(currentwall);
        layCapsule(pair.vertical, pair.horizontal, box);
        return;
    }
    const KindId kind = editor::walls[currentwall].placed;
    // Odd palette numbers lie across and even ones run down; the drag's other direction is
    // ignored.
    wallhor = currentwall % 2;
    if (wallhor == 1) {
        // Dragged right from cell 2 to 4, start 2 and end 5 give 3 pieces. Dragged left from cell
        // 2 to 0, the end is 1, and the difference of 1 plus 2 covers cells 2, 1 and 0.
        const int n = static_cast<int>(std::abs(std::ceil((start.x - end.x) / wallGrid))) + (start.x > end.x ? 2 : 0);
        for (int k = 0; k < n; ++k)
            layWall(kind, {start.x < end.x ? start.x + wallGrid * k : start.x - wallGrid * k, start.y});
    } else {
        const int n = static_cast<int>(std::abs((start.y - end.y) / wallGrid)) + (start.y > end.y ? 2 : 0);
        for (int k = 0; k < n; ++k)
            layWall(kind, {start.x, start.y < end.y ? start.y + wallGrid * k : start.y - wallGrid * k});
    }
    scrAddCorners();
}

void objEditor::wallRemove() {
    for (const KindId family : {kindOf<objWall>, kindOf<objEditorDoorV>, kindOf<objGlassPanel>}) {
        for (Instance* piece : allMeeting(family, position())) {
            piece->destroy();
            // Neighbours of the removed piece may now have a free end, so the corners are worked
            // out again.
            scrAddCorners();
        }
    }
}

// The grid point a door was laid on. Once init is set the 4 px shift is taken back: an exact
// objEditorDoorV at (68, 96) gives (64, 96), while the family's other doors lose 4 from y.
// Otherwise the position stands as it is.
Point doorCell(const Instance& door) {
    const auto* hung = dynamic_cast<const objEditorDoorV*>(&door);
    if (!hung || !hung->init)
        return door.position();
    return door.position() - (door.isExactly<objEditorDoorV>() ? Point{4, 0} : Point{0, 4});
}

} // namespace palmora
