/*
 * Runs the level editor: it sets up the editing state, then turns the pointer, buttons and keys of
 * each step into work on the chosen tab. step moves the cursor, reads the keys and answers a file
 * dialog before it looks at the buttons, which stay idle while wait is above zero. The button
 * methods pass the pointer on to the tile, wall or placement code according to select and
 * tilewall. Saving and loading span several steps: asking records the open request, and
 * answerPickedFile completes it once a file has been picked.
 */
#include "editor/editor.hpp"

#include "assets/editor.hpp"
#include "editor/custom_level.hpp"
#include "editor/editor_files.hpp"
#include "editor/markers.hpp"
#include "editor/widgets.hpp"
#include "frame/globals.hpp"
#include "runtime/system.hpp"

#include <algorithm>
#include <cmath>

namespace palmora {

namespace {

constexpr std::string_view kstFilter = "*.kst";
constexpr std::string_view kstLabel = "KESTRUNE FILES";

/// The digit keys that pick the tabs with Ctrl.
constexpr Key tabKeys[] = {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5};

bool ctrl() {
    return isHeld(Key::Ctrl);
}

} // namespace

// The panel takes the right quarter of the room: in one 1440 wide it starts at 1080.
double objEditor::panelLeft() {
    return roomWidth() * 0.75;
}

bool objEditor::inWorkArea(Point p) {
    return p.x < panelLeft();
}

void objEditor::create() {
    sprite_index = sprEditorCursor;
    image_speed = 0;
    spawn(kindOf<objCursor>, {0, 0});
    global.hud = true;
    global.levelname = "UNTITLED";
    global.player = 0;
    global.mysong = 0;
    spawn(kindOf<objTopMenu>, {0, 0});
    spawn(kindOf<objSelectPlayer>, {0, 0});
    scrEditorInitEnemies(palette);
    enemydir = 0;
    list = scrEditorSortFurniture();
    wait = 0;
    global.moveid = -1;
    placeplayer = placecar = false;
    // An empty room makes the test in roomStart fail, so nothing is reset until a level room has
    // been set.
    global.level = Room{};
}

void objEditor::roomStart() {
    // A level room that the editor was building from is emptied; on entering rmEditor there is none.
    if (global.level && global.level != currentRoom())
        resetRoom(global.level);
}

void objEditor::step() {
    // Together the two checks bring the angle into 0 up to, but not including, 360, in this order:
    // 360 becomes 0, -90 becomes 270, and 280 goes to -80 and straight back to 280.
    if (enemydir > 270)
        enemydir -= 360;
    if (enemydir < 0)
        enemydir += 360;
    if (currenttileset > editor::lastFloorSet)
        fill = sample = false;
    // wait is refilled for as long as a window or the menu is out and counts down only afterwards,
    // so the click that closes one does not also edit the level beneath it.
    if (editorWindowOpen() || topMenuOut())
        wait = editor::holdOff;
    else
        wait = std::max(0, wait - 1);
    const Point p = pointerInRoom();
    moveTo(p);
    refreshFurniturePoint(p);
    followMovedPiece(p);

    readKeys();
    answerPickedFile();
    if (wait > 0)
        return;
    // A held button acts before the press of the same step, so a one-shot tool spent by the press drags nothing.
    if (isHeld(Key::MouseLeft))
        holdLeft(p);
    if (wasPressed(Key::MouseLeft))
        pressLeft(p);
    if (wasReleased(Key::MouseLeft))
        releaseLeft();
    if (wasPressed(Key::MouseRight))
        pressRight(p);
    if (isHeld(Key::MouseRight))
        holdRight(p);
    // The wheel serves tiles only; with walls chosen or on another tab it does nothing here.
    if (select == EditorTab::Build && tilewall == 0) {
        if (wasPressed(Key::WheelDown))
            tileWheel(1);
        if (wasPressed(Key::WheelUp))
            tileWheel(-1);
    }
}

// select is set before the checkboxes are created, so that they can be made for the new tab.
void objEditor::chooseTab(EditorTab tab) {
    select = tab;
    scrCreateCheckboxes();
}

void objEditor::holdLeft(Point p) {
    if (p.x > panelLeft() && p.x < roomWidth() && p.y > editor::tabTop && p.y < editor::tabBottom) {
        // An offset of 2.5 tab widths gives tab 2. The cap at 4 gives any width left over at the
        // right edge to the last tab, as a larger number would name no tab.
        const int tab = std::min(4, static_cast<int>(std::floor((p.x - panelLeft()) / editor::tabWidth)));
        chooseTab(static_cast<EditorTab>(tab));
        return;
    }
    switch (select) {
    case EditorTab::Build:
        tileHeld(p);
        wallHeld(p);
        break;
    case EditorTab::Items:
    case EditorTab::Enemy:
    case EditorTab::Level: placementHeld(p); break;
    case EditorTab::Guns: break;
    }
}

void objEditor::pressLeft(Point p) {
    switch (select) {
    case EditorTab::Build:
        if (tilewall == 0)
            tilePress(p);
        else
            wallPress(p);
        break;
    case EditorTab::Items:
    case EditorTab::Enemy:
    case EditorTab::Level: placementPress(p); break;
    case EditorTab::Guns: break;
    }
}

void objEditor::releaseLeft() {
    // The moved piece is let go on whichever tab is chosen, so this comes before the test for
    // Build.
    global.moveid = -1;
    if (select != EditorTab::Build)
        return;
    tileRelease();
    wallRelease();
}

void objEditor::pressRight(Point p) {
    if (select == EditorTab::Build) {
        // Walls come in pairs of an even number and the odd one after it, and Ctrl swaps within
        // the pair: 6 becomes 7, and 7 becomes 6.
        if (ctrl() && tilewall == 1)
            currentwall += currentwall % 2 == 0 ? 1 : -1;
        return;
    }
    placementRightPress(p);
}

void objEditor::holdRight(Point p) {
    switch (select) {
    case EditorTab::Build:
        // Ctrl with the right button switches the wall in pressRight, so a hold with Ctrl must not
        // remove walls as well.
        if (tilewall == 0)
            tileErase(p);
        else if (!ctrl())
            wallRemove();
        break;
    case EditorTab::Items:
    case EditorTab::Enemy:
    case EditorTab::Level:
        if (!ctrl())
            placementRemove();
        break;
    case EditorTab::Guns: break;
    }
}

void objEditor::readKeys() {
    if (wasPressed(Key::Escape))
        askToQuit();
    // Escape works alone; the shortcuts from here on need Ctrl.
    if (!ctrl())
        return;
    if (wasPressed(Key::S))
        askToSave();
    if (wasPressed(Key::L))
        askToLoad();
    if (wasPressed(Key::G))
        gridon = !gridon;
    if (wasPressed(Key::F))
        fill = !fill;
    if (wasPressed(Key::C))
        capsuletile = !capsuletile;
    // The position in tabKeys is cast straight to EditorTab, so the keys must stay in the enum's
    // order: Ctrl+1 picks value 0.
    for (int tab = 0; tab < std::ssize(tabKeys); ++tab)
        if (wasPressed(tabKeys[tab]))
            chooseTab(static_cast<EditorTab>(tab));
    if (wasPressed(Key::U))
        takeScreenshot();
    if (wasReleased(Key::U))
        dropScreenshot();
}

// One file request at a time: while a save or load is unanswered, a second one is ignored.
void objEditor::askToSave() {
    if (asking != Asking::Nothing)
        return;
    asking = Asking::Save;
    askForFileToSave(std::string(kstFilter), std::string(kstLabel), global.levelname + ".kst");
}

void objEditor::askToLoad() {
    if (asking != Asking::Nothing)
        return;
    asking = Asking::Load;
    // A clear belongs to a save only, so a load starts without one.
    clearAfterSave = false;
    askForFile(std::string(kstFilter), std::string(kstLabel));
}

void objEditor::askToQuit() {
    if (exists<objQuery>())
        return;
    openQuery(position(), QueryKind::Quit, "UNSAVED CHANGES WILL BE LOST!#ARE YOU SURE YOU WANT TO QUIT?");
}

// asking is tested after the call because askToSave does nothing while a load is pending; the
// clear is then not armed. If a save is already waiting, the clear is attached to that one.
void objEditor::saveThenClear() {
    askToSave();
    clearAfterSave = asking == Asking::Save;
}

// The player selection is spawned again after the clearing, as create does for a fresh editor.
void objEditor::clearForNewLevel() {
    scrEditorClearLevel();
    spawn(kindOf<objSelectPlayer>, {0, 0});
}

void objEditor::answerPickedFile() {
    if (asking == Asking::Nothing)
        return;
    // Polled on each step while a request is open: no value means the dialog is still unanswered,
    // and an empty name means it was cancelled.
    const std::optional<std::string> picked = takePickedFile();
    if (!picked)
        return;
    // Both members are reset before the answer is acted on, so a cancelled or failed request
    // leaves nothing behind that would block or clear a later one.
    const Asking was = std::exchange(asking, Asking::Nothing);
    const bool clear = std::exchange(clearAfterSave, false);
    // A cancelled dialog changes nothing, and a failed save keeps the level that it could not keep safe.
    if (picked->empty())
        return;
    if (was == Asking::Load) {
        loadFrom(*picked);
        return;
    }
    // The save runs first and && stops at its failure, so the level is cleared only once it has
    // been written.
    if (saveAs(*picked) && clear)
        clearForNewLevel();
}

// The script returns the reason for a failure, or nothing on success; the reason is shown in a
// notice and the caller gets true only for a save that worked.
bool objEditor::saveAs(const std::string& chosen) {
    const std::optional<std::string> failure = scrEditorSaveLevel(*this, editor::withoutKst(chosen));
    if (failure)
        openQuery(position(), QueryKind::Notice, "CAN'T SAVE LEVEL!#" + *failure);
    return !failure;
}

bool objEditor::loadFrom(const std::string& chosen) {
    const std::optional<std::string> failure = scrEditorLoadLevel(*this, editor::withoutKst(chosen));
    if (failure)
        openQuery(position(), QueryKind::Notice, "CAN'T LOAD LEVEL!#" + *failure);
    return !failure;
}

void objEditor::takeScreenshot() {
    // One picture at a time: a second press before the release replaces the first, which goes with its surface.
    dropScreenshot();
    floor1 = scrEditorScreenshot(surf);
}

// Does no harm when there is no picture, which lets takeScreenshot call it before each new one.
void objEditor::dropScreenshot() {
    floor1.reset();
    surf = Surface();
}

REGISTER_KINDS(objEditor);

} // namespace palmora
