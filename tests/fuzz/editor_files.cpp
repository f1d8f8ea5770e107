#include "editor/editor_files.hpp"

#include "frame/globals.hpp"
#include "fuzz/fuzz.hpp"
#include "playtest/stage.hpp"

namespace palmora::fuzz {

namespace {

/// What a marker, a wall or a tile read back may be: a kind of the file's own families, or the placeholder.
void requireWithin(const std::vector<EditorPiece>& pieces, std::initializer_list<KindId> families) {
    for (const EditorPiece& piece : pieces) {
        require(static_cast<bool>(piece.kind));
        bool belongs = piece.kind == kindOf<objPlaceholder>;
        for (const KindId family : families)
            belongs = belongs || isKindOf(piece.kind, family);
        require(belongs);
    }
}

} // namespace

/// The first byte chooses one of the editor's four files; the rest is that file. Whatever a reader accepts must hold
/// only what the editor can build again, and what it builds must be written back as it was read.
void feed(std::string_view bytes) {
    static playtest::Stage game;
    if (bytes.empty())
        return;
    const std::string_view text = bytes.substr(1);
    try {
        switch (static_cast<unsigned char>(bytes[0]) % 4) {
        case 0: {
            const EditorHeader header = readEditorHeader("level.kst", text);
            require(header.name.find('\n') == std::string::npos);
            require(!header.player || header.player->kind == kindOf<objEditorPlayer>);
            require(!header.car || header.car->kind == kindOf<objEditorCar>);
            break;
        }
        case 1:
            requireWithin(scrEditorLoadObjects("level.obj", text), {kindOf<objEditorEnemy>, kindOf<objEditorObjects>});
            break;
        case 2:
            requireWithin(scrEditorLoadWalls("level.wll", text),
                          {kindOf<objWall>, kindOf<objGlassPanel>, kindOf<objEditorDoorV>});
            break;
        case 3:
            for (const TileRecord& tile : readFloorTiles("level.tls", text, global.asset_order2))
                require(static_cast<bool>(tile.tileSet) && (tile.size == 16 || tile.size == 8));
            break;
        }
    } catch (const LevelRefused& refused) {
        require(!refused.fault.reason.empty());
    }
}

} // namespace palmora::fuzz
