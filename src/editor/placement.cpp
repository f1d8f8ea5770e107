/*
 * Places, moves, turns and removes the markers for furnishings, enemies, the character and the
 * car. A press puts a marker down or, with Ctrl, picks one up by storing its id in global.moveid,
 * and followMovedPiece then carries it while Ctrl is held. enemydir is the one angle shared by new
 * markers and the picked piece. Furnishings follow mousex and mousey, so refreshFurniturePoint has
 * to bring these up to date before a piece is moved or a snapped one is placed.
 */
#include "editor/editor.hpp"
#include "editor/markers.hpp"
#include "editor/widgets.hpp"
#include "frame/globals.hpp"
#include "runtime/assets.hpp"

#include <algorithm>
#include <cmath>

namespace palmora {

namespace {

bool ctrl() {
    return isHeld(Key::Ctrl);
}

// Looks the piece up by id each time, because placementRemove can destroy it without clearing
// moveid. Callers must expect null.
Instance* movedPiece() {
    return global.moveid >= 0 ? findInstance(global.moveid) : nullptr;
}

/// What the editor places and removes on a tab.
KindId pieceKindOf(EditorTab tab) {
    return tab == EditorTab::Items ? kindOf<objEditorObjects> : kindOf<objEditorEnemy>;
}

// The cast is to a reference, so a kind that does not derive from EditorMarker throws
// std::bad_cast.
EditorMarker& placeMarker(KindId kind, Point at, Sprite sprite, double angle, KindId object) {
    auto& marker = dynamic_cast<EditorMarker&>(spawn(kind, at));
    marker.sprite_index = sprite;
    marker.image_angle = angle;
    marker.object = object;
    return marker;
}

} // namespace

void objEditor::refreshFurniturePoint(Point p) {
    if (select != EditorTab::Items || editorWindowOpen() || topMenuOut())
        return;
    // The plain point is stored first because the snap starts from mousex and mousey and writes
    // its result back there.
    mousex = p.x;
    mousey = p.y;
    if (isHeld(Key::Shift))
        scrEditorFurnitureSnap();
}

void objEditor::followMovedPiece(Point p) {
    if (global.moveid < 0)
        return;
    Instance* piece = movedPiece();
    if (!piece) {
        global.moveid = -1;
        return;
    }
    // Letting go of Ctrl only pauses the move: moveid stays, and the piece follows again once Ctrl
    // is held.
    if (!ctrl())
        return;
    if (select == EditorTab::Items)
        piece->moveTo({mousex, mousey});
    else if (select == EditorTab::Enemy)
        piece->moveTo(p);
    else
        return;
    piece->image_angle = enemydir;
}

void objEditor::placementHeld(Point p) {
    if (select == EditorTab::Enemy) {
        const double left = panelLeft() + 48;
        if (p.x > left && p.x < panelLeft() + 288 && p.y > 96 && p.y < 320) {
            // The cells are 80 by 72 px, three to a row. A pointer 100 px right of the grid's edge
            // and at y 180 is in column 1, row 1, so slot 1 + 3 = 4. The last 8 px above y 320
            // already count as a fourth row, which is why the result is capped at the last
            // behaviour.
            palette.currentenemy =
                std::min(editor::behaviourCount - 1,
                         static_cast<int>(std::floor((p.x - left) / 80) + 3 * std::floor((p.y - 96) / 72)));
            scrCreateCheckboxes();
        }
        return;
    }
    if (select != EditorTab::Level)
        return;
    const editor::CharacterMarkers* markers = editor::markersOf(global.player);
    const double left = panelLeft();
    const bool inPanel = p.x > left;
    const bool onPlayerBox = p.x > left + 32 && p.x < left + 96 && p.y > 80 && p.y < 144;
    const bool onCarBox = p.x > left + 112 && p.x < left + 256 && p.y > 80 && p.y < 144;
    // A flag goes on over its box and off elsewhere in the panel. Left of the panel it keeps its
    // value, so the choice survives until placementPress uses it in the work area.
    if (onPlayerBox && markers && markers->player)
        placeplayer = true;
    else if (inPanel)
        placeplayer = false;
    if (onCarBox && markers && markers->car)
        placecar = true;
    else if (inPanel)
        placecar = false;
}

void objEditor::placementPress(Point p) {
    switch (select) {
    case EditorTab::Items: {
        if (!inWorkArea(p))
            return;
        if (ctrl())
            return pickPieceToMove();
        const objWindowList* window = first<objWindowList>();
        // No furnishing is chosen while the list is empty or names nothing that exists.
        if (!window || !window->myobject || !window->mysprite)
            return;
        const Point at = isHeld(Key::Shift) ? Point{mousex, mousey} : p;
        EditorMarker& piece = placeMarker(kindOf<objEditorObjects>, at, window->mysprite, enemydir, window->myobject);
        piece.image_index = window->index;
        return;
    }
    case EditorTab::Enemy:
        if (p.x > panelLeft() && p.x < roomWidth())
            return;
        if (ctrl())
            return pickPieceToMove();
        placeMarker(kindOf<objEditorEnemy>, p, palette.current(), enemydir, palette.currentKind());
        return;
    case EditorTab::Level: {
        if (!inWorkArea(p))
            return;
        const editor::CharacterMarkers* markers = editor::markersOf(global.player);
        if (placeplayer && markers && markers->player) {
            // The old marker goes first, so placing leaves a single one. Clearing the flag
            // afterwards makes each choice good for one marker.
            destroyAll<objEditorPlayer>();
            placeMarker(kindOf<objEditorPlayer>, p, markers->player, enemydir, markers->playerObject);
            placeplayer = false;
        }
        if (placecar && markers && markers->car) {
            destroyAll<objEditorCar>();
            placeMarker(kindOf<objEditorCar>, p, markers->car, enemydir, markers->carObject);
            placecar = false;
        }
        return;
    }
    default: return;
    }
}

// moveid is cleared first, so a Ctrl press on an empty place drops the earlier piece. enemydir
// takes over the angle of the new one, or followMovedPiece would turn it to the last angle used.
void objEditor::pickPieceToMove() {
    global.moveid = -1;
    if (Instance* piece = meeting(pieceKindOf(select), position())) {
        global.moveid = piece->id();
        enemydir = piece->image_angle;
    }
}

void objEditor::placementRightPress(Point) {
    if (ctrl()) {
        // With no piece picked, the turn still counts for the next marker placed. The angle is not
        // wrapped: four turns from 0 give 360.
        enemydir += 90;
        if (Instance* piece = movedPiece())
            piece->image_angle = enemydir;
        return;
    }
    if (select == EditorTab::Enemy)
        if (Instance* marker = meeting(kindOf<objEditorEnemy>, position()))
            marker->destroy();
}

// Takes away every matching piece under the editor's position, where a right press on the enemy
// tab removes a single marker.
void objEditor::placementRemove() {
    switch (select) {
    case EditorTab::Items:
    case EditorTab::Enemy:
        for (Instance* piece : allMeeting(pieceKindOf(select), position()))
            piece->destroy();
        return;
    case EditorTab::Level:
        for (const KindId kind : {kindOf<objEditorPlayer>, kindOf<objEditorCar>})
            for (Instance* marker : allMeeting(kind, position()))
                marker->destroy();
        return;
    default: return;
    }
}

// Works out where the picked piece, or else the furnishing chosen in the list, would touch nearby
// solids, and leaves that point in mousex and mousey. placeFree tests the editor itself, so the
// editor takes on the piece's sprite, frame and angle for the time being and gets its own mask and
// place back at the end.
void objEditor::scrEditorFurnitureSnap() {
    Sprite shape;
    double frame = 0;
    double angle = enemydir;
    if (const Instance* piece = movedPiece()) {
        shape = piece->sprite_index;
        frame = piece->image_index;
        angle = piece->image_angle;
    } else if (const objWindowList* window = first<objWindowList>()) {
        shape = window->mysprite;
        frame = window->index;
    }
    if (!shape)
        return;
    const Sprite ownMask = mask_index;
    const Point ownPlace = position();
    mask_index = shape;
    image_index = frame;
    image_angle = angle;
    const auto isFree = [this](Point at) { return placeFree(at); };
    Point point{mousex, mousey};
    const bool startsFree = isFree(point);
    // Against a solid within 8 px: a free shape slides until it touches it, a stuck one until it is nearly out.
    const auto slide = [&](Point step) {
        // Only the point 8 px away is tested. If its state differs from the start, the loop below
        // must meet the change within 8 steps, so it ends. From a free x of 100 with 95 and
        // everything down to 92 blocked, the slide to the left stops at 96.
        if (isFree(point + step * 8) == startsFree)
            return false;
        while (isFree(point + step) == startsFree)
            point = point + step;
        return true;
    };
    // Left is tried before right and up before down. A slide ends in the same state that it
    // started in, free or stuck, so startsFree still holds for the second axis.
    if (!slide({-1, 0}))
        slide({1, 0});
    if (!slide({0, -1}))
        slide({0, 1});
    mask_index = ownMask;
    image_angle = 0;
    moveTo(ownPlace);
    mousex = point.x;
    mousey = point.y;
}

} // namespace palmora
