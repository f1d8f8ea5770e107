#pragma once

#include "editor/level_bounds.hpp"
#include "editor/level_text.hpp"
#include "frame/asset_order.hpp"
#include "runtime/asset.hpp"
#include "runtime/ids.hpp"
#include "runtime/maths.hpp"

#include <array>
#include <string>
#include <vector>

namespace palmora {

// A custom level is a folder of text files: a header "level.kst", an optional icon "level.png", and for every floor F
// "levelF.play" (its objects), "levelF.tls" (its tiles) and, for a floor with a cutscene, "levelF.csf", ".npc" and
// ".itm". Kinds, sprites and tile sets are stored as their line numbers in the three asset-order lists. The readers
// here only read; they refuse, with a LevelRefused that names the file and the line, whatever they cannot trust.

/// The largest level area, in pixels each way.
inline constexpr int largestLevel = 8192;

struct LevelHeader {
    std::string name;
    int lastFloor = 0; ///< The level has this many floors and one more, numbered from 0.
    std::string author;
    int song = 0; ///< In the editor's song table; one outside it plays nothing.
    double endX = 0, endY = 0;
};

/// What the browser shows of a level: its first three lines. Refuses a header that lacks them.
LevelHeader readHeaderSummary(const std::string& file, std::string_view text);
/// The whole header, as a level start reads it.
LevelHeader readHeader(const std::string& file, std::string_view text);

/// How an object record is laid out after its kind's number.
enum class RecordLayout { Darkness, EveningLight, Rain, Barrier, Border, Exit, Elevator, Door, Plain };

/// A rectangle as level files store it: both x first.
struct LevelArea {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

/// One object of a floor, its kind and sprite already looked up.
struct ObjectRecord {
    KindId kind;
    RecordLayout layout = RecordLayout::Plain;
    int line = 0; ///< Where the record begins in its file.
    Point position;
    Sprite sprite; ///< Doors and plain records; none for the rest.
    double angle = 0;
    double frame = 0;
    bool solid = false; ///< A door's lock.
    double xscale = 1, yscale = 1;
    int side = 0;              ///< A border's blocking side.
    double addx = 0, addy = 0; ///< An exit's walk out.
    int nextFloor = 0;         ///< Where an exit or a lift leads.
    double movex = 0, movey = 0;
    LevelArea area;                  ///< A darkness.
    std::vector<LevelArea> dryAreas; ///< A rain's.
    bool sunset = false;             ///< An evening light's colouring.
};

struct FloorObjects {
    int character = 0; ///< Who plays the floor.
    std::vector<ObjectRecord> records;
};

/// The floor's ".play" file. The lists turn the stored numbers into kinds and sprites.
FloorObjects readFloorObjects(const std::string& file, std::string_view text, const AssetOrder& kinds,
                              const AssetOrder& sprites);
/// Only the first line of a ".play" file: who plays the floor.
int readFloorCharacter(const std::string& file, std::string_view text);

struct TileRecord {
    Sprite tileSet;
    Point source;
    Point position;
    double depth = 0;
    double size = 16; ///< 8 on the corner layer and below it.
};

std::vector<TileRecord> readFloorTiles(const std::string& file, std::string_view text, const AssetOrder& tileSets);

/// A stored kind number as the reader takes it: markers become what the level plays with, and a number that names
/// nothing, or names a kind that only the game itself may create, becomes the placeholder.
KindId kindNumbered(int number, const AssetOrder& kinds);
/// -1 for none; a number beyond the list refuses, naming the file's line. A line of the list that names no sprite
/// gives `missing`, and an empty line the placeholder.
Sprite spriteNumbered(const LevelText& file, int line, int number, const AssetOrder& sprites, Sprite missing);
/// The same without a file to refuse: a number beyond the list gives `missing` too, as -1 does.
Sprite storedSprite(int number, const AssetOrder& sprites, Sprite missing);

/// The name of floor `floor`'s file with extension `extension` (".play", ".tls", ".csf", ...): `base` ends in
/// "level.play", and only that ending changes.
std::string floorFileName(std::string_view base, int floor, std::string_view extension);

} // namespace palmora
