/*
 * Turns the editor's room into the texts of its files and back. A save gathers the room into an
 * EditorLevel, makes four texts of it and hands them over together to be written; a load fills an
 * EditorLevel from the files first and changes the room after the last of them has been read.
 * Kinds, sprites and tile sets travel as numbers of the lists in global, so a number names the
 * same thing again only while those lists keep their order. Refusals are thrown as LevelRefused
 * and leave the save and load functions as a text. The export writes the same EditorLevel in a
 * second format.
 */
#include "editor/editor_files.hpp"

#include "assets/frame.hpp"
#include "editor/custom_level.hpp"
#include "editor/editor.hpp"
#include "editor/markers.hpp"
#include "frame/globals.hpp"
#include "frame/walls.hpp"
#include "runtime/assets.hpp"
#include "runtime/files.hpp"
#include "world/door.hpp"
#include "world/glass.hpp"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

namespace palmora {

namespace {

/// More pieces or tiles than any level needs; a file that holds more is refused before it fills the memory.
constexpr std::size_t mostPieces = 20000;
/// The largest file of the editor that is read.
constexpr std::uintmax_t largestFile = 16 << 20;
// Bounds on what the header may hold, not the numbers in use: a character of 500 is read, although
// markersOf has no row for it.
constexpr int mostCharacters = 1000;
constexpr int mostSongs = 1000000;

// Saving stops here rather than write a number that would read back as something else. The line is
// 0 because the fault lies in a list, not at a line of a level file.
int ordinalOf(const AssetOrder& order, std::string_view name, std::string_view what) {
    if (const std::optional<int> number = order.numberOf(name))
        return *number;
    throw LevelRefused({.file = std::string(what), .line = 0, .reason = fmt::format("{} has no number", name)});
}

int kindOrdinal(KindId kind) {
    return ordinalOf(global.asset_order0, nameOf(kind), "the list of kinds");
}
// Having no sprite is a valid state and is stored as -1, the lowest number that ordinal() admits;
// a sprite that is set but not listed still refuses.
int spriteOrdinal(Sprite sprite) {
    return sprite ? ordinalOf(global.asset_order1, nameOf(sprite), "the list of sprites") : -1;
}

/// Numbers as the files keep them: whole numbers without a point.
void line(std::string& text, double value) {
    // The plain {} of fmt gives the shortest digits that read back as the same double: 32.0
    // becomes 32 and 0.5 stays 0.5, so nothing is lost to rounding.
    text += fmt::format("{}\n", value);
}

// Five lines a record: kind, x, y, sprite and angle; with the object and the frame, seven. The
// lines carry no field names, so readPiece must take them in this order and with the same
// withObject.
void piece(std::string& text, const EditorPiece& p, bool withObject) {
    text += fmt::format("{}\n", kindOrdinal(p.kind));
    line(text, p.position.x);
    line(text, p.position.y);
    text += fmt::format("{}\n", spriteOrdinal(p.sprite));
    line(text, p.angle);
    if (withObject) {
        text += fmt::format("{}\n", p.object ? kindOrdinal(p.object) : -1);
        line(text, p.frame);
    }
}

// Whether a number names anything is left to the lookups that take it; -1 has to pass here because
// it is written for "none".
int ordinal(LevelText& file) {
    return file.whole(-1, 1000000);
}

/// The kind a stored number names, if it is one of those the file may hold; else the placeholder.
KindId kindIn(int number, std::span<const KindId> families) {
    // The bounds are tested before the list is indexed, so neither -1 nor a number past the end
    // reaches names[number].
    const KindId kind = findKind(number >= 0 && number < std::ssize(global.asset_order0.names)
                                     ? std::string_view(global.asset_order0.names[number])
                                     : std::string_view());
    // Being a listed kind is not enough: it must also belong to one of the caller's families, so
    // that build() later spawns nothing but these kinds and the placeholder.
    const bool belongs = kind && isWritten(kind) &&
                         std::ranges::any_of(families, [kind](KindId family) { return isKindOf(kind, family); });
    return belongs ? kind : kindOf<objPlaceholder>;
}

/// What a marker stands for: any kind of the game, which nothing here creates.
KindId objectNumbered(int number) {
    // A stored -1 is a marker that stands for nothing, which the export skips. Any other number
    // that names no kind becomes the placeholder, so the two cases stay apart.
    if (number == -1)
        return {};
    const KindId kind = findKind(number >= 0 && number < std::ssize(global.asset_order0.names)
                                     ? std::string_view(global.asset_order0.names[number])
                                     : std::string_view());
    return kind ? kind : kindOf<objPlaceholder>;
}

// The statements follow the order of piece(), since each read takes the next value of the file.
// Without withObject the object stays none and the frame 0, and build() then sets that frame.
EditorPiece readPiece(LevelText& file, std::span<const KindId> families, bool withObject) {
    EditorPiece p;
    p.kind = kindIn(ordinal(file), families);
    p.position.x = file.number();
    p.position.y = file.number();
    p.sprite = storedSprite(ordinal(file), global.asset_order1, sprPlaceholder);
    p.angle = file.number();
    if (withObject) {
        p.object = objectNumbered(ordinal(file));
        p.frame = file.number();
    }
    return p;
}

std::vector<EditorPiece> readPieces(const std::string& name, std::string_view text, std::span<const KindId> families,
                                    bool withObject) {
    LevelText file(name, text);
    std::vector<EditorPiece> pieces;
    while (!file.atEnd()) {
        // The end of the file is tested first, so exactly 20000 records are accepted and a further
        // one refuses before it is parsed.
        if (pieces.size() == mostPieces)
            file.refuse(fmt::format("a level holds at most {} of these", mostPieces));
        pieces.push_back(readPiece(file, families, withObject));
    }
    return pieces;
}

// This list and the next serve both ways: editorLevelOf walks them in this order to save, and the
// loaders take them as the families they let in.
constexpr KindId markerKinds[] = {kindOf<objEditorEnemy>, kindOf<objEditorObjects>};
constexpr KindId wallKinds[] = {kindOf<objWall>, kindOf<objGlassPanel>, kindOf<objEditorDoorV>};
constexpr KindId headerMarkers[] = {kindOf<objEditorPlayer>, kindOf<objEditorCar>};

// The counterpart of build(). For an instance that is no EditorMarker the cast gives null and the
// object stays none.
EditorPiece pieceOf(const Instance& instance) {
    EditorPiece p{.kind = instance.kind(),
                  .position = instance.position(),
                  .sprite = instance.sprite_index,
                  .angle = instance.image_angle,
                  .object = {},
                  .frame = instance.image_index};
    if (const auto* marker = dynamic_cast<const EditorMarker*>(&instance))
        p.object = marker->object;
    return p;
}

/// Nothing for a file that is not there; its text, or a refusal naming why it cannot be read.
std::optional<std::string> readIfThere(const std::string& path) {
    std::error_code error;
    // symlink_status does not follow links, so a link whose target is gone counts as present and
    // goes on to readChosenFile instead of passing for a missing file.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error)))
        return std::nullopt;
    std::string refusal;
    std::optional<std::string> text = readChosenFile(path, largestFile, refusal);
    // Treating an unreadable file as a missing one would load the level with that part empty, so
    // it throws instead.
    if (!text)
        throw LevelRefused({.file = path, .line = 0, .reason = refusal});
    return text;
}

/// The four files of a base name, in the order they are saved.
std::vector<std::string> filesOf(const std::string& base) {
    // scrEditorSaveLevel pairs these names with their texts by index: 0 has to stay the tiles and
    // 3 the header.
    return {base + ".tls", base + ".obj", base + ".wll", base + ".kst"};
}

// The stored values are set after the spawn, so they win over what the new instance starts with.
Instance& build(const EditorPiece& p) {
    Instance& instance = spawn(p.kind, p.position);
    instance.sprite_index = p.sprite;
    instance.image_angle = p.angle;
    instance.image_index = p.frame;
    if (auto* marker = dynamic_cast<EditorMarker*>(&instance))
        marker->object = p.object;
    return instance;
}

} // namespace

EditorLevel editorLevelOf(const objEditor& editor) {
    EditorLevel level;
    level.header.name = global.levelname;
    level.header.character = global.player;
    level.header.song = global.mysong;
    // Without a player marker the slot stays empty and the header file gets no record for it; the
    // same goes for the car.
    if (const Instance* player = first(kindOf<objEditorPlayer>))
        level.header.player = pieceOf(*player);
    if (const Instance* car = first(kindOf<objEditorCar>))
        level.header.car = pieceOf(*car);
    for (const KindId kind : markerKinds)
        for (const Instance& marker : all(kind))
            level.objects.push_back(pieceOf(marker));
    for (const KindId family : wallKinds) {
        for (const Instance& wall : all(family)) {
            EditorPiece p = pieceOf(wall);
            // The instance hangs 4 px off its grid point. Saved as it hangs, a door would be moved
            // another 4 px each time the level is loaded and hung again.
            if (family == kindOf<objEditorDoorV>)
                p.position = doorCell(wall);
            level.walls.push_back(p);
        }
    }
    for (const TileId id : editor.tilelist) {
        // The list still holds the ids of tiles that are gone; they give null here and are
        // skipped.
        if (const Tile* tile = findTile(id))
            level.tiles.push_back({.tileSet = tile->tileSet,
                                   .source = {tile->source.left, tile->source.top},
                                   .position = tile->position,
                                   .depth = tile->depth,
                                   .size = tile->source.width()});
    }
    return level;
}

// Three values, then six lines for each marker that is placed. A missing marker leaves no sign in
// the file, since the reader tells the player from the vehicle by the record's kind.
std::string scrEditorSaveData(const EditorHeader& header) {
    std::string text = fmt::format("{}\n{}\n{}\n", header.name, header.character, header.song);
    for (const std::optional<EditorPiece>& marker : {header.player, header.car}) {
        if (!marker)
            continue;
        // The header keeps a marker's object but not its frame, so piece() is told to leave both
        // out and the object's line is added by hand.
        piece(text, *marker, false);
        text += fmt::format("{}\n", marker->object ? kindOrdinal(marker->object) : -1);
    }
    return text;
}

std::string scrEditorSaveObjects(const std::vector<EditorPiece>& objects) {
    std::string text;
    for (const EditorPiece& p : objects)
        piece(text, p, true);
    return text;
}

// A wall's frame is not stored, so it comes back as 0.
std::string scrEditorSaveWalls(const std::vector<EditorPiece>& walls) {
    std::string text;
    for (const EditorPiece& p : walls)
        piece(text, p, false);
    return text;
}

// Six lines a tile; the size in the record is not among them.
std::string scrEditorSaveTiles(const std::vector<TileRecord>& tiles) {
    std::string text;
    for (const TileRecord& tile : tiles) {
        text += fmt::format("{}\n", ordinalOf(global.asset_order2, nameOf(tile.tileSet), "the list of tile sets"));
        line(text, tile.source.x);
        line(text, tile.source.y);
        line(text, tile.position.x);
        line(text, tile.position.y);
        line(text, tile.depth);
    }
    return text;
}

// The first three values are read by position; the markers may follow in either order, as each is
// filed by its kind.
EditorHeader readEditorHeader(const std::string& file, std::string_view text) {
    LevelText header(file, text);
    EditorHeader read;
    read.name = cutText(header.text(), longestLevelName);
    read.character = header.whole(-mostCharacters, mostCharacters);
    read.song = header.whole(-mostSongs, mostSongs);
    while (!header.atEnd()) {
        // Taken before the record is read, because the reader has moved past it by the time a
        // refusal has to say where it began.
        const int line = header.line();
        EditorPiece marker = readPiece(header, headerMarkers, false);
        marker.object = objectNumbered(ordinal(header));
        std::optional<EditorPiece>& slot = marker.kind == kindOf<objEditorPlayer> ? read.player : read.car;
        // kindIn has already turned a kind that is neither marker into the placeholder. A filled
        // slot means a second player or a second vehicle.
        if (marker.kind == kindOf<objPlaceholder> || slot)
            header.refuse(fmt::format("line {} holds neither the one player nor the one vehicle", line));
        slot = marker;
    }
    return read;
}

// The true must match the one in scrEditorSaveObjects: read as five lines, a record of seven would
// have its object number taken for the next record's kind.
std::vector<EditorPiece> scrEditorLoadObjects(const std::string& file, std::string_view text) {
    return readPieces(file, text, markerKinds, true);
}

std::vector<EditorPiece> scrEditorLoadWalls(const std::string& file, std::string_view text) {
    return readPieces(file, text, wallKinds, false);
}

std::vector<TileRecord> scrEditorLoadTiles(const std::string& file, std::string_view text) {
    debugLog(fmt::format("the editor reads its tiles from {}", file));
    return readFloorTiles(file, text, global.asset_order2);
}

// The export shares the text of the .tls file, so a change to scrEditorSaveTiles changes both.
std::string scrEditorCompileTiles(const EditorLevel& level) {
    return scrEditorSaveTiles(level.tiles);
}

std::string scrEditorCompileLevel(const EditorLevel& level) {
    std::string text;
    // The kind is passed beside the piece because a marker is exported as its object and a wall as
    // itself. Unlike in piece(), the frame follows the angle directly.
    const auto record = [&](const EditorPiece& p, KindId kind) {
        text += fmt::format("{}\n", kindOrdinal(kind));
        line(text, p.position.x);
        line(text, p.position.y);
        text += fmt::format("{}\n", spriteOrdinal(p.sprite));
        line(text, p.angle);
        line(text, p.frame);
    };
    for (const std::optional<EditorPiece>& marker : {level.header.player, level.header.car})
        if (marker && marker->object)
            record(*marker, marker->object);
    // This test takes in descendants, while the door pass below compares exact kinds: a door of
    // another kind is kept out of the wall pass and then matches neither, so it is not exported.
    const auto isDoor = [](const EditorPiece& p) { return isKindOf(p.kind, kindOf<objEditorDoorV>); };
    const auto isGlass = [](const EditorPiece& p) { return isKindOf(p.kind, kindOf<objGlassPanel>); };
    for (const EditorPiece& p : level.walls)
        if (!isDoor(p) && !isGlass(p))
            record(p, p.kind);
    // Only the two plain door kinds travel; their grid point is where they were laid.
    for (const EditorPiece& p : level.walls)
        if (p.kind == kindOf<objEditorDoorV> || p.kind == kindOf<objEditorDoorH>)
            record(p, p.kind);
    for (const EditorPiece& p : level.walls)
        if (isGlass(p))
            record(p, p.kind);
    // Furnishings go first here, the reverse of the .obj file, so the objects are walked once for
    // each marker kind.
    for (const KindId marker : {kindOf<objEditorObjects>, kindOf<objEditorEnemy>})
        for (const EditorPiece& p : level.objects)
            if (p.kind == marker && p.object)
                record(p, p.object);
    return text;
}

std::optional<std::string> scrEditorSaveLevel(const objEditor& editor, const std::string& base) {
    std::vector<SaveFile> files;
    // The whole level becomes text before writeChosenFiles is called, so a name missing from a
    // list refuses while the earlier files are still untouched.
    try {
        const EditorLevel level = editorLevelOf(editor);
        const std::vector<std::string> names = filesOf(base);
        files = {
            {names[0], scrEditorSaveTiles(level.tiles)},
            {names[1], scrEditorSaveObjects(level.objects)},
            {names[2], scrEditorSaveWalls(level.walls)},
            {names[3], scrEditorSaveData(level.header)},
        };
    } catch (const LevelRefused& refused) {
        return refused.fault.describe();
    }
    std::string refusal;
    if (!writeChosenFiles(files, refusal))
        return refusal;
    debugLog(fmt::format("the editor saved {}.kst", base));
    return std::nullopt;
}

std::optional<std::string> scrEditorLoadLevel(objEditor& editor, const std::string& base) {
    EditorLevel level;
    try {
        const std::string headerName = base + ".kst";
        // A save that was cut short can leave the files out of step with each other, so recovery
        // comes before the first of them is read.
        if (!recoverChosenFiles(filesOf(base)))
            throw LevelRefused({.file = headerName,
                                .line = 0,
                                .reason = "its last save was cut short, and the files before it cannot be put back"});
        const std::optional<std::string> header = readIfThere(headerName);
        if (!header)
            throw LevelRefused({.file = headerName, .line = 0, .reason = "the file is missing"});
        level.header = readEditorHeader(headerName, *header);
        if (const std::optional<std::string> objects = readIfThere(base + ".obj"))
            level.objects = scrEditorLoadObjects(base + ".obj", *objects);
        if (const std::optional<std::string> walls = readIfThere(base + ".wll"))
            level.walls = scrEditorLoadWalls(base + ".wll", *walls);
        if (const std::optional<std::string> tiles = readIfThere(base + ".tls"))
            level.tiles = scrEditorLoadTiles(base + ".tls", *tiles);
    } catch (const LevelRefused& refused) {
        logRefusal(refused.fault.file, refused.fault.describe());
        return refused.fault.describe();
    }

    // The refusals all lie above this line, so a bad file leaves the room, the globals and the
    // tile list as they were.
    scrEditorClearLevel();
    for (const TileId id : editor.tilelist)
        deleteTile(id);
    // Must come before the new tiles are laid: lay() adds their ids to this same list, and a tile
    // whose id is lost is not saved.
    editor.tilelist.clear();
    global.levelname = level.header.name;
    global.player = level.header.character;
    global.mysong = level.header.song;
    // Takes the character just loaded, so global.player has to be set above it.
    scrEditorEnemiesAvailable(global.player);
    scrEditorCorrectEnemyType(editor.palette, 0);
    for (const std::optional<EditorPiece>& marker : {level.header.player, level.header.car})
        if (marker)
            build(*marker);
    for (const EditorPiece& p : level.objects)
        build(p);
    for (const EditorPiece& p : level.walls)
        build(p);
    // Laid through the editor so that the ids reach tilelist and the next save finds the tiles.
    for (const TileRecord& tile : level.tiles)
        editor.lay(tile.tileSet, tile.source, tile.size, tile.position, tile.depth);
    // Comes last so that the panel is rebuilt from the loaded state.
    editor.scrCreateCheckboxes();
    return std::nullopt;
}

} // namespace palmora
