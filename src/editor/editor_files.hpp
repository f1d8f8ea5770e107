#pragma once

#include "editor/level_files.hpp"
#include "runtime/room.hpp"

#include <optional>
#include <string>
#include <vector>

namespace palmora {

struct objEditor;

// The editor keeps its work in four text files of one base name: the header (".kst"), the enemies and furnishings
// (".obj"), the walls, glass and doors (".wll") and the tiles (".tls"). A value a line; records follow each other to
// the end of the file. Kinds, sprites and tile sets are stored as their lines in the asset-order lists.

/// One instance as the object and wall files keep it.
struct EditorPiece {
    KindId kind;
    Point position;
    Sprite sprite;
    double angle = 0;
    KindId object; ///< Markers: what they stand for.
    double frame = 0;
};

/// The header's own lines: the level's name, character and song, and the two markers when they are placed.
struct EditorHeader {
    std::string name;
    int character = 0;
    int song = 0;
    std::optional<EditorPiece> player;
    std::optional<EditorPiece> car;
};

/// What the four files hold.
struct EditorLevel {
    EditorHeader header;
    std::vector<EditorPiece> objects; ///< Enemies first, then furnishings.
    std::vector<EditorPiece> walls;   ///< Walls, then glass, then doors, each door at the grid point it was laid on.
    std::vector<TileRecord> tiles;
};

/// The editor's room as its files keep it.
EditorLevel editorLevelOf(const objEditor& editor);

/// The texts of the four files. A name missing from its asset-order list refuses with LevelRefused, naming it.
std::string scrEditorSaveData(const EditorHeader& header);
std::string scrEditorSaveObjects(const std::vector<EditorPiece>& objects);
std::string scrEditorSaveWalls(const std::vector<EditorPiece>& walls);
std::string scrEditorSaveTiles(const std::vector<TileRecord>& tiles);

/// Reads each file whole; a file that cannot be trusted refuses with LevelRefused, naming the file and the line. A kind
/// that does not belong in the file, or that names nothing, becomes the placeholder, and so does a sprite.
EditorHeader readEditorHeader(const std::string& file, std::string_view text);
std::vector<EditorPiece> scrEditorLoadObjects(const std::string& file, std::string_view text);
std::vector<EditorPiece> scrEditorLoadWalls(const std::string& file, std::string_view text);

/// The tile file, the same record as a custom level's floor tiles.
std::vector<TileRecord> scrEditorLoadTiles(const std::string& file, std::string_view text);

/// The export: the editor's content as one record file of six lines a record (the two markers, the walls, the doors,
/// the glass, the furnishings and the enemies, each marker as the kind it stands for) and its tiles beside it.
std::string scrEditorCompileLevel(const EditorLevel& level);
std::string scrEditorCompileTiles(const EditorLevel& level);

/// Writes the four files under the base name, all of them or none: nothing, or why not.
std::optional<std::string> scrEditorSaveLevel(const objEditor& editor, const std::string& base);
/// Reads the four files of the base name and, only once all of them have been read whole, replaces the editor's level
/// with them: nothing, or why the level was left as it was. A missing object, wall or tile file reads as empty.
std::optional<std::string> scrEditorLoadLevel(objEditor& editor, const std::string& base);

} // namespace palmora
