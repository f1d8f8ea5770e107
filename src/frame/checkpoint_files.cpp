/*
 * Writes a checkpoint as three save files and reads it back only if all three are whole and fit
 * the game. The slot's own file holds the room number and the view's corner on three lines; the
 * other two hold the instances and the globals as JSON. Everything is checked before a Checkpoint
 * is handed out, so a caller gets a complete one or nothing, and reading logs which file was at
 * fault.
 */
#include "frame/checkpoint_files.hpp"

#include "frame/checkpoint.hpp"
#include "frame/globals.hpp"
#include "frame/lines.hpp"
#include "frame/startup.hpp"
#include "runtime/files.hpp"
#include "runtime/snapshot.hpp"

#include <fmt/format.h>

namespace palmora {
namespace {

/// A global whose name contains one of these keeps its live value through every load: the level's progress, the
/// load's own flags, and whatever the player has set or is holding now.
constexpr std::string_view liveGlobals[] = {
    "room",    "lastsavefile", "editor", "after_game_load", "loaded",      "mvol",
    "sfx_vol", "xbox",         "paused", "mobile_touch",    "device_used",
};

bool staysLive(std::string_view name) {
    // The part may stand anywhere in the name: "room" also holds back names such as done_rooms,
    // checkpointroom and rooms_quote. A new global whose name happens to contain a listed part is
    // left out of checkpoints too.
    for (const std::string_view part : liveGlobals)
        if (name.find(part) != std::string_view::npos)
            return true;
    return false;
}

Json withoutLiveGlobals(const Json& globals) {
    Json kept = Json::object(globals.size());
    for (std::size_t index = 0; index < globals.size(); ++index)
        if (!staysLive(globals.keyAt(index)))
            kept.add(globals.keyAt(index), globals.at(index));
    return kept;
}

std::string snapshotFile(std::string_view what, std::string_view slot) {
    // The level slot has instances.json and globals.json. Any other slot gets instances1.json and
    // globals1.json, so two such slots would share them.
    return fmt::format("{}{}.json", what, slot == levelSlot ? "" : "1");
}

void writeFiles(std::string_view slot, Room room, Point viewCorner, std::string instances, std::string globals) {
    writeSaveFiles({
        {std::string(slot), fmt::format("{}\n{}\n{}\n", room.index, viewCorner.x, viewCorner.y)},
        {snapshotFile("instances", slot), std::move(instances)},
        {snapshotFile("globals", slot), std::move(globals)},
    });
}

Json globalsOfThisMoment() {
    return withoutLiveGlobals(Fields(global).read());
}

std::optional<double> takeNumberLine(std::string_view& text) {
    const std::optional<Json> line = Json::parse(takeLine(text));
    if (!line || !line->isNumber())
        return std::nullopt;
    return line->number();
}

} // namespace

Checkpoint Checkpoint::ofThisMoment() {
    return {currentRoom(), view.corner(), snapshotInstances(standsOutsideTheGame), globalsOfThisMoment()};
}

void Checkpoint::writeThisMoment(std::string_view slot) {
    // Takes the same moment as ofThisMoment, but gets the instances straight as text, with no
    // Checkpoint in between.
    writeFiles(slot, currentRoom(), view.corner(), snapshotText(standsOutsideTheGame), globalsOfThisMoment().dump());
}

namespace {

/// The checkpoint, or the file that spoils it and how.
struct Parsed {
    std::optional<Checkpoint> checkpoint = {};
    // Also an index into the names that read lists, which must keep this order. It means something
    // only while checkpoint is empty.
    int damagedFile = 0; ///< 0 the slot's own, 1 the instances, 2 the globals.
    std::string_view damage = {};
};

Parsed parseFiles(std::string_view slotText, std::optional<JsonDocument> instanceDocument,
                  std::string_view globalsText) {
    // Each call takes the next line off slotText, so these three must stay in the order in which
    // writeFiles puts the numbers.
    const std::optional<double> roomNumber = takeNumberLine(slotText);
    const std::optional<double> viewX = takeNumberLine(slotText);
    const std::optional<double> viewY = takeNumberLine(slotText);
    if (!roomNumber || !viewX || !viewY)
        return {.checkpoint = {}, .damagedFile = 0, .damage = "it does not hold three numbers"};
    const Room room = roomNumbered(floorToInt(*roomNumber));
    if (!room)
        return {.checkpoint = {}, .damagedFile = 0, .damage = "it names no room"};

    if (!instanceDocument)
        return {.checkpoint = {}, .damagedFile = 1, .damage = "it is not whole JSON"};
    std::optional<Snapshot> instances = Snapshot::check(std::move(*instanceDocument));
    if (!instances)
        return {.checkpoint = {}, .damagedFile = 1, .damage = "a record does not fit what it would be written to"};
    const std::optional<Json> globals = Json::parse(globalsText);
    if (!globals)
        return {.checkpoint = {}, .damagedFile = 2, .damage = "it is not whole JSON"};
    // Checked before the live globals are dropped, so a misfit in one of those refuses the
    // checkpoint as well.
    if (!globals->isObject() || !Fields(global).accepts(*globals))
        return {.checkpoint = {}, .damagedFile = 2, .damage = "a value does not fit its global"};
    // Filtered again, although writing has left them out, so that a file which does hold live
    // globals cannot overwrite them.
    return {.checkpoint = Checkpoint{room, {*viewX, *viewY}, std::move(*instances), withoutLiveGlobals(*globals)}};
}

} // namespace

std::optional<Checkpoint> Checkpoint::parse(std::string_view slotText, std::string_view instancesText,
                                            std::string_view globalsText) {
    return parseFiles(slotText, JsonDocument::parse(instancesText), globalsText).checkpoint;
}

std::optional<Checkpoint> Checkpoint::read(std::string_view slot) {
    const std::vector<std::string> names = {std::string(slot), snapshotFile("instances", slot),
                                            snapshotFile("globals", slot)};
    const std::vector<std::optional<std::string>> texts = readSaveFiles(names);
    for (std::size_t file = 0; file < names.size(); ++file) {
        if (!texts[file]) {
            // Without the slot's own file there is no checkpoint to call damaged, so nothing is
            // logged here. The answer is empty either way.
            if (saveFileExists(slot))
                logRefusal(names[file], "it is missing or cannot be read, so the checkpoint is not whole");
            return std::nullopt;
        }
    }
    Parsed parsed = parseFiles(*texts[0], JsonDocument::parseWhereItLies(*texts[1]), *texts[2]);
    if (!parsed.checkpoint)
        logRefusal(names[parsed.damagedFile], parsed.damage);
    // A member is not moved by a plain return, so without std::move the whole checkpoint would be
    // copied.
    return std::move(parsed.checkpoint);
}

void Checkpoint::write(std::string_view slot) const {
    writeFiles(slot, room, viewCorner, instances.view().dump(), globals.dump());
}

} // namespace palmora
