#pragma once

#include "catalog/catalog.hpp"
#include "editor/enemy_palette.hpp"
#include "runtime/surface.hpp"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace palmora {

// The level editor of rmEditor. The left three quarters of the room are where the level is laid out; the right quarter
// is the side panel, whose tab strip, tile picker and palettes the editor reads from the pointer. Everything it lays
// is an ordinary instance or tile of the room, which the editor's files are written from and read back into.

/// The editor's tabs, in the order of the tab strip and of Ctrl with 1 to 5.
enum class EditorTab { Build = 0, Items = 1, Enemy = 2, Guns = 3, Level = 4 };

namespace editor {

/// Tiles lie on a 16 px grid; walls, doors, windows and capsules on a 32 px one.
inline constexpr double tileGrid = 16;
inline constexpr double wallGrid = 32;
/// The depths of the tile layers: floor, overlay, and the wall corners.
inline constexpr double floorLayer = 1001;
inline constexpr double overlayLayer = 1000;
inline constexpr double cornerLayer = -99;
/// Sets 0 to 7 lie on the floor layer, 8 and 9 over it.
inline constexpr int lastFloorSet = 7;
inline constexpr int lastTileSet = 9;
inline constexpr int edgesSet = 9;
/// The highest wall kind; 15, the horizontal window, is placed by the press alone.
inline constexpr int lastWall = 15;
/// The steps the mouse tools stay still after a window closes or the top menu folds.
inline constexpr int holdOff = 10;
/// Side panel: the tab strip and each tab's width on it.
inline constexpr double tabTop = 16, tabBottom = 32, tabWidth = 58;
/// The tile picker's top, and the wall palette's rows.
inline constexpr double pickerTop = 175;
inline constexpr double paletteTop = 524, paletteBottom = 588;

struct TileSetRow {
    Sprite tileSet;
    std::string_view name;
};
extern const std::array<TileSetRow, lastTileSet + 1> tileSets;

struct WallRow {
    Sprite palette;
    KindId placed;
};
extern const std::array<WallRow, lastWall + 1> walls;

/// What each character of a level has to be placed: none where he has no marker of that kind.
struct CharacterMarkers {
    std::string_view name;
    Sprite player;
    KindId playerObject;
    Sprite car;
    KindId carObject;
};
extern const std::array<CharacterMarkers, 9> characters;
/// None for a number outside the table.
const CharacterMarkers* markersOf(int character);

/// The help text of each tab, and of wall mode last.
extern const std::array<std::string_view, 6> help;
extern const std::array<std::string_view, 5> tabNames;

/// The layer a tile set is laid on.
double layerOf(int tileSet);
/// The index of the tile set in the table, or -1.
int tileSetIndex(Sprite tileSet);

/// The vertical and horizontal kinds of the selected wall kind's material, which capsules are built of.
struct WallPair {
    KindId vertical;
    KindId horizontal;
};
WallPair materialOf(int wall);

/// Removes the first ".kst" that ends the name, and nothing inside it.
std::string withoutKst(std::string_view name);

} // namespace editor

/// The editor. It draws nothing: what it lays draws itself, and its widgets draw themselves. Its mask is a small box
/// that follows the pointer and finds what lies under it.
struct objEditor : Kind<objEditor> {
    EditorTab select = EditorTab::Level;
    int tilewall = 0; ///< On "Build": 0 tiles, 1 walls.
    int currenttileset = 0;
    std::array<double, editor::lastTileSet + 1> tilex{}, tiley{};
    std::vector<TileId> tilelist; ///< Every tile it added, in order; some may be gone.
    bool capsuletile = false, sample = false, fill = false;
    bool tiledraw = false;
    double tilestartx = 0, tilestarty = 0, tileendx = 0, tileendy = 0;
    int currentwall = 0;
    bool wallcapsule = false, walldraw = false;
    double wallstartx = 0, wallstarty = 0, wallendx = 0, wallendy = 0;
    int wallhor = 1;
    bool gridon = true;
    bool placeplayer = false, placecar = false;
    double enemydir = 0;
    double mousex = 0, mousey = 0;
    int wait = 0;
    double dir = 0;
    EnemyPalette palette;
    std::vector<std::string> list; ///< The furniture names, by sprite order.
    FIELDS(select, tilewall, currenttileset, tilex, tiley, tilelist, capsuletile, sample, fill, tiledraw, tilestartx,
           tilestarty, tileendx, tileendy, currentwall, wallcapsule, walldraw, wallstartx, wallstarty, wallendx,
           wallendy, wallhor, gridon, placeplayer, placecar, enemydir, mousex, mousey, wait, dir, palette, list)

    void create() override;
    void roomStart() override;
    void step() override;
    void draw() override {}

    /// The side panel's left edge, and whether a point lies in the work area.
    static double panelLeft();
    static bool inWorkArea(Point p);

    /// Rebuilds the side panel's controls for the current tab.
    void scrCreateCheckboxes();
    /// The weapon boxes of one behaviour of one group.
    void scrCreateEnemyCheckboxes(int group, int slot);
    void chooseTab(EditorTab tab);

    // Tools, each in the file of its own.
    void wallHeld(Point p);
    void wallPress(Point p);
    void wallRelease();
    void wallRemove();
    void tileHeld(Point p);
    void tilePress(Point p);
    void tileRelease();
    void tileErase(Point p);
    void tileWheel(int steps);
    void scrAddEdges();
    /// Takes the set and cell of the floor tile under the point, if it is one of the editor's.
    void sampleTileAt(Point p);
    void placementHeld(Point p);
    void placementPress(Point p);
    void placementRightPress(Point p);
    void placementRemove();
    void followMovedPiece(Point p);
    void refreshFurniturePoint(Point p);
    void pickPieceToMove();
    /// Moves the furniture point up to 8 px on each axis, so that the shape lies flush against a solid beside it.
    void scrEditorFurnitureSnap();

    /// Adds a tile and keeps its id in the tile list.
    TileId lay(Sprite tileSet, Point source, double size, Point at, double depth);
    /// Lays one wall piece unless one of its orientation is there already.
    void layWall(KindId kind, Point at);
    /// The drag's walls, as a closed box; the corners follow.
    void layCapsule(KindId vertical, KindId horizontal, Box box);

    // Commands.
    void askToSave();
    void askToLoad();
    void askToQuit();
    /// Saves under the chosen name; false, with the reason shown, when a file could not be written.
    bool saveAs(const std::string& chosen);
    /// Reads the level named; false, with the reason shown, when it could not be read.
    bool loadFrom(const std::string& chosen);
    /// The new level's question: save first, then clear once the save has been made.
    void saveThenClear();
    void clearForNewLevel();
    void takeScreenshot();
    void dropScreenshot();
    /// The sprite of the screenshot being held, or none.
    Sprite screenshot() const { return floor1 ? floor1->sprite() : Sprite{}; }

private:
    void pressLeft(Point p);
    void holdLeft(Point p);
    void releaseLeft();
    void pressRight(Point p);
    void holdRight(Point p);
    void readKeys();
    void answerPickedFile();

    /// What the file chooser was last asked for.
    enum class Asking { Nothing, Save, Load };
    Asking asking = Asking::Nothing;
    /// After a successful save, the level is cleared: the new level's question asked for it.
    bool clearAfterSave = false;
    /// The last screenshot, kept while U is down, and the surface it was taken from.
    std::unique_ptr<CapturedSprite> floor1;
    Surface surf;
};

/// Rebuilds the corner layer from the wall pieces present.
void scrAddCorners();
/// A wall piece as a capsule preview draws it.
struct PreviewPiece {
    Sprite sprite;
    Point at;
};
/// Which box a capsule drag makes when it is made backwards: the tile capsule's, from the pointer's cell to the start
/// cell's far edge, or the wall capsule's, one cell further out on the pointer's side.
enum class CapsuleRule { Tiles, Walls };
/// The walls that releasing a capsule drag from `start` to `end` lays, in the material of the wall kind.
std::vector<PreviewPiece> capsulePreview(Point start, Point end, int wall, CapsuleRule rule);
/// The previews of the drags in progress, and of the EDGES strips. Nothing calls them while the editor draws nothing.
void scrEditorDrawTileCapsule(const objEditor& editor);
void scrEditorDrawWallCapsule(const objEditor& editor);
void scrEditorDrawWallCapsule2(const objEditor& editor);
void scrDrawEdges(const objEditor& editor);
/// A sprite of the room's size taken through a fresh surface, which is left in `surface`.
std::unique_ptr<CapturedSprite> scrEditorScreenshot(Surface& surface);

/// The grid point that a door was laid on: it moves itself 4 px off it once it is hung.
Point doorCell(const Instance& door);

} // namespace palmora
