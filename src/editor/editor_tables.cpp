/*
 * Holds the editor's fixed tables and the small lookups over them. The editor keeps its choices as
 * plain numbers, such as the current tile set or wall, and those numbers are row indices here. The
 * order of the rows is therefore part of the data: moving one changes what an existing number
 * means. The lookups also answer for input that has no row, with none, -1 or a default.
 */
#include "assets/building.hpp"
#include "assets/chapter4.hpp"
#include "assets/chapter5.hpp"
#include "assets/editor.hpp"
#include "assets/figures.hpp"
#include "assets/vehicles.hpp"
#include "editor/editor.hpp"
#include "runtime/table.hpp"

#include <algorithm>

namespace palmora::editor {

// The row number alone decides the layer: layerOf lays rows 0 to 7 as floor and the later ones as
// overlay. A floor set added after OUTDOOR needs lastFloorSet raised with it.
const std::array<TileSetRow, lastTileSet + 1> tileSets = {{
    {tlFloor, "FLOOR"},
    {tlRugs, "RUGS"},
    {tlTile, "TILE"},
    {tlBathroom, "BATHROOM"},
    {tlStairs, "STAIRS"},
    {tlAsphalt, "ASPHALT"},
    {tlTrain, "TRAIN"},
    {tlSand, "OUTDOOR"},
    {tlDirtBlood, "LITTER"},
    {tlEdges, "EDGES"},
}};

// Even rows stand, odd rows lie; each pair is one material.
const std::array<WallRow, lastWall + 1> walls = {{
    {sprWallV, kindOf<objEditorWallV>},
    {sprWallH, kindOf<objEditorWallH>},
    {sprBrickWallV, kindOf<objEditorBrickWallV>},
    {sprBrickWallH, kindOf<objEditorBrickWallH>},
    {sprSoftWallV, kindOf<objEditorSoftWallV>},
    {sprSoftWallH, kindOf<objEditorSoftWallH>},
    {sprDoorV, kindOf<objEditorDoorV>},
    {sprDoorH, kindOf<objEditorDoorH>},
    {sprSewerWallV, kindOf<objSewerWallV>},
    {sprSewerWallH, kindOf<objSewerWallH>},
    {sprPorchWallV, kindOf<objEditorPorchWallV>},
    {sprPorchWallH, kindOf<objEditorPorchWallH>},
    {sprWoodWallV, kindOf<objWoodWallV>},
    {sprWoodWallH, kindOf<objWoodWallH>},
    {sprWoodWindowV, kindOf<objWoodWindowV>},
    {sprWoodWindowH, kindOf<objWoodWindowH>},
}};

// The fans and the son are let out by their vehicle; the soldier, the rat and the butcher leave on foot.
const std::array<CharacterMarkers, 9> characters = {{
    {"THE FANS", Sprite{}, KindId{}, sprFansVan, kindOf<objFansVan>},
    {"THE DETECTIVE", sprCopWalkUnarmed, kindOf<objCop>, sprCopCar, kindOf<objCopCar>},
    {"THE WRITER", sprWriterWalkUnarmed, kindOf<objWriter>, sprTaxi, kindOf<objTaxi>},
    {"THE SOLDIER", sprZazedWalkUnarmed, kindOf<objZazed>, Sprite{}, KindId{}},
    {"THE SON", Sprite{}, KindId{}, sprSonCar, kindOf<objSonCar>},
    {"THE RAT", sprRatWalkUnarmed, kindOf<objRat>, Sprite{}, KindId{}},
    {"THE COBRA", sprCobraWalkUnarmed, kindOf<objPlayerCobra>, sprCobraCar, kindOf<objCobraCar>},
    {"THE BUTCHER", sprPigWalkUnarmed, kindOf<objPigButcher>, Sprite{}, KindId{}},
    {"THE HENCHMAN", sprHenchmanWalkUnarmed, kindOf<objPlayerHenchman>, sprHenchmanCar, kindOf<objHenchmanCar>},
}};

// Entries 0 to 4 follow the values of EditorTab, and the Guns slot is what keeps Level at 4. Wall
// mode is no tab of its own and has entry 5.
const std::array<std::string_view, 6> help = {
    "COMMANDS#-Left click to place tile#-Right click to remove tile#-Hold [CTRL] to place tile freely#-Hold [SHIFT] "
    "and click to sample tile#-Use [SCROLL WHEEL] to change tile",
    "COMMANDS#-Left click to place object#-Right click to remove object#-Hold [CTRL] and right click to rotate "
    "object#-Hold [CTRL] and left click an object to move it",
    "COMMANDS#-Left click to place enemy#-Right click to remove enemy#-Hold [CTRL] and right click to rotate "
    "enemy#-Hold [CTRL] and left click an enemy to move it",
    "",
    "COMMANDS#-Left click to place object#-Right click to remove object#-Hold [CTRL] and right click to rotate object",
    "COMMANDS#-Left click to place wall#-Right click to remove wall#-Hold [CTRL] and right click to toggle Vert/Hor",
};

const std::array<std::string_view, 5> tabNames = {"Build", "Items", "Enemy", "Guns", "Level"};

// A level's header may hold any character from -1000 to 1000, so callers must be ready for null: 8
// gives the last row, -1 and 9 give none.
const CharacterMarkers* markersOf(int character) {
    return character >= 0 && character < std::ssize(characters) ? &characters[character] : nullptr;
}

// Set 7 gives 1001 and set 8 gives 1000. The number is not checked against the table.
double layerOf(int tileSet) {
    return tileSet > lastFloorSet ? overlayLayer : floorLayer;
}

int tileSetIndex(Sprite tileSet) {
    const auto found = std::ranges::find(tileSets, tileSet, &TileSetRow::tileSet);
    return found == tileSets.end() ? -1 : static_cast<int>(found - tileSets.begin());
}

namespace {

struct MaterialRow {
    int wall; ///< Either kind of the pair.
    WallPair pair;
};
// Keyed by the even number of each pair. The plain walls, the doors and the windows (0, 6 and 14)
// have no row and get the default of materialOf.
constexpr MaterialRow materials[] = {
    {2, {kindOf<objEditorBrickWallV>, kindOf<objEditorBrickWallH>}},
    {4, {kindOf<objEditorSoftWallV>, kindOf<objEditorSoftWallH>}},
    {8, {kindOf<objSewerWallV>, kindOf<objSewerWallH>}},
    {10, {kindOf<objEditorPorchWallV>, kindOf<objEditorPorchWallH>}},
    {12, {kindOf<objWoodWallV>, kindOf<objWoodWallH>}},
};

} // namespace

// Rounds an odd kind down to its pair's even one: 11 becomes 10 and finds the porch walls. 7
// becomes 6, which has no row, so a capsule drawn with doors selected is built of plain walls.
WallPair materialOf(int wall) {
    const MaterialRow* row = findRow(materials, &MaterialRow::wall, wall - wall % 2);
    return row ? row->pair : WallPair{kindOf<objEditorWallV>, kindOf<objEditorWallH>};
}

// One ending is removed at most, and case counts: "a.kst.kst" becomes "a.kst", while "a.kst.b" and
// "a.KST" stay whole. The view is a copy, so shortening it leaves the caller's name alone.
std::string withoutKst(std::string_view name) {
    constexpr std::string_view ending = ".kst";
    if (name.ends_with(ending))
        name.remove_suffix(ending.size());
    return std::string(name);
}

} // namespace palmora::editor
