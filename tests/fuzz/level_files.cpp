#include "editor/level_files.hpp"
#include "editor/cutscene_files.hpp"

#include "frame/globals.hpp"
#include "fuzz/fuzz.hpp"
#include "game/editor/bounded_files.hpp"
#include "playtest/stage.hpp"

#include <algorithm>

namespace palmora::fuzz {

namespace {

/// Whatever a reader accepts holds no more than a level may.
void requireWithinBounds(const std::string& name, std::string_view text) {
    if (name.ends_with(".csf")) {
        const CutsceneFile cutscene = readCutscene(name, text);
        require(cutscene.frames.size() <= mostFrames && cutscene.triggers.size() <= mostTriggers &&
                cutscene.dialogues.size() <= mostDialogues);
        for (const auto& frame : cutscene.frames) {
            require(frame.size() <= mostActions);
            for (const CutsceneAction& action : frame) {
                require(action.type >= CutsceneStep::Walk && action.type <= CutsceneStep::Rotate);
                require(action.points.size() <= mostPoints && action.actor.size() <= 4 * longestLine &&
                        action.focus.size() <= 4 * longestLine);
            }
        }
        for (const DialogueEntry& entry : cutscene.dialogues)
            require(entry.line1.size() <= 4 * longestLine && entry.line2.size() <= 4 * longestLine);
    } else if (name.ends_with(".npc")) {
        const std::vector<ActorRecord> actors = readActors(name, text);
        require(actors.size() <= mostActors);
        for (const ActorRecord& actor : actors)
            require(actor.paths.size() <= mostPoints && actor.name.size() <= 4 * longestLine);
    } else if (name.ends_with(".itm")) {
        require(readItems(name, text).size() <= mostItems);
    } else if (name.ends_with(".play")) {
        const FloorObjects objects = readFloorObjects(name, text, global.asset_order0, global.asset_order1);
        require(objects.records.size() <= mostObjects);
        std::size_t enemies = 0, rains = 0;
        for (const ObjectRecord& record : objects.records) {
            require(static_cast<bool>(record.kind) && record.kind != kindOf<objLoadLevel>);
            require(record.nextFloor > -mostFloors - 1 && record.nextFloor <= mostFloors);
            require(record.dryAreas.size() <= mostDryAreas);
            enemies += isKindOf(record.kind, kindOf<objEnemy>);
            rains += record.layout == RecordLayout::Rain;
        }
        require(enemies <= mostFigures && rains <= mostRains);
    } else if (name.ends_with(".tls")) {
        const std::vector<TileRecord> tiles = readFloorTiles(name, text, global.asset_order2);
        require(tiles.size() <= mostTiles);
        for (const TileRecord& tile : tiles)
            require(static_cast<bool>(tile.tileSet));
    } else {
        const LevelHeader header = readHeader(name, text);
        require(header.lastFloor >= 0 && header.lastFloor < mostFloors);
        require(header.endX >= 1 && header.endX <= largestLevel && header.endY >= 1 && header.endY <= largestLevel);
        require(header.name.size() <= 4 * longestLevelName && header.author.size() <= 4 * longestAuthor);
    }
}

constexpr std::string_view files[] = {"level.kst",  "level0.play", "level0.tls",
                                      "level0.csf", "level0.npc",  "level0.itm"};
constexpr int ownFiles = std::size(files);

} // namespace

/// The first byte chooses one of a level folder's files, whose text is the rest; or, past those, a file made to hold
/// one thing of a level up to its bound or one past it (the next bytes choose which, and how many), which the rest
/// then overwrites at a place that the next byte gives. Whatever a reader accepts must hold only what the game can
/// build: kinds that exist, counts within their bounds; and a file made past its bound is never accepted as made.
void feed(std::string_view bytes) {
    static playtest::Stage game;
    static const std::vector<BoundedFile> bounds = bounded::files();
    if (bytes.empty())
        return;
    const int choice = static_cast<unsigned char>(bytes[0]) % (ownFiles + 1);
    std::string name;
    std::string text;
    bool past = false;
    if (choice < ownFiles) {
        name = files[choice];
        text = bytes.substr(1);
    } else {
        if (bytes.size() < 4)
            return;
        const BoundedFile& bound = bounds[static_cast<unsigned char>(bytes[1]) % bounds.size()];
        const std::size_t count = bound.most - 1 + static_cast<unsigned char>(bytes[2]) % 3;
        past = count > bound.most;
        name = bound.file;
        text = bound.make(count);
        if (bytes.size() > 4) {
            const std::size_t at = static_cast<unsigned char>(bytes[3]) * text.size() / 256;
            text.replace(at, std::min(bytes.size() - 4, text.size() - at), bytes.substr(4));
            past = false; // damaged: it may now hold fewer
        }
    }
    try {
        requireWithinBounds(name, text);
        require(!past);
    } catch (const LevelRefused& refused) {
        require(!refused.fault.reason.empty() && refused.fault.reason.size() < 200);
    }
}

} // namespace palmora::fuzz
