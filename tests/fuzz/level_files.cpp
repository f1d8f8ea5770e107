#include "editor/level_files.hpp"
#include "editor/cutscene_files.hpp"

#include "frame/globals.hpp"
#include "fuzz/fuzz.hpp"
#include "playtest/stage.hpp"

namespace palmora::fuzz {

/// The first byte chooses one of a level folder's files; the rest is that file. Whatever a reader accepts must hold
/// only what the game can build: kinds that exist, counts within their bounds.
void feed(std::string_view bytes) {
    static playtest::Stage game;
    if (bytes.empty())
        return;
    const std::string_view text = bytes.substr(1);
    try {
        switch (static_cast<unsigned char>(bytes[0]) % 6) {
        case 0: {
            const LevelHeader header = readHeader("level.kst", text);
            require(header.lastFloor >= 0 && header.lastFloor < mostFloors);
            require(header.endX >= 1 && header.endX <= largestLevel && header.endY >= 1 && header.endY <= largestLevel);
            break;
        }
        case 1:
            for (const ObjectRecord& record :
                 readFloorObjects("level0.play", text, global.asset_order0, global.asset_order1).records) {
                require(static_cast<bool>(record.kind) && record.kind != kindOf<objLoadLevel>);
                require(record.nextFloor > -mostFloors - 1 && record.nextFloor <= mostFloors);
            }
            break;
        case 2:
            for (const TileRecord& tile : readFloorTiles("level0.tls", text, global.asset_order2))
                require(static_cast<bool>(tile.tileSet));
            break;
        case 3:
            for (const auto& frame : readCutscene("level0.csf", text).frames) {
                for (const CutsceneAction& action : frame)
                    require(action.type >= CutsceneStep::Walk && action.type <= CutsceneStep::Rotate);
            }
            break;
        case 4: readActors("level0.npc", text); break;
        case 5: readItems("level0.itm", text); break;
        }
    } catch (const LevelRefused& refused) {
        require(!refused.fault.reason.empty());
    }
}

} // namespace palmora::fuzz
