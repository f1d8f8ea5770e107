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
    return fmt::format("{}{}.json", what, slot == levelSlot ? "" : "1");
}

void writeFiles(std::string_view slot, Room room, Point viewCorner, std::string instances, std::string globals) {
    writeSaveFiles({
        {snapshotFile("instances", slot), std::move(instances)},
        {std::string(slot), fmt::format("{}\n{}\n{}\n", room.index, viewCorner.x, viewCorner.y)},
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
    writeFiles(slot, currentRoom(), view.corner(), snapshotText(standsOutsideTheGame), globalsOfThisMoment().dump());
}

std::optional<Checkpoint> Checkpoint::parse(std::string_view slotText, std::string_view instancesText,
                                            std::string_view globalsText) {
    const std::optional<double> roomNumber = takeNumberLine(slotText);
    const std::optional<double> viewX = takeNumberLine(slotText);
    const std::optional<double> viewY = takeNumberLine(slotText);
    const Room room = roomNumber ? roomNumbered(floorToInt(*roomNumber)) : Room{};
    if (!room || !viewX || !viewY)
        return std::nullopt;

    std::optional<Json> instances = Json::parse(instancesText);
    const std::optional<Json> globals = Json::parse(globalsText);
    if (!instances || !isSoundSnapshot(*instances) || !globals || !globals->isObject() ||
        !Fields(global).accepts(*globals))
        return std::nullopt;
    return Checkpoint{room, {*viewX, *viewY}, std::move(*instances), withoutLiveGlobals(*globals)};
}

std::optional<Checkpoint> Checkpoint::read(std::string_view slot) {
    const auto textOf = [](std::string_view file) { return readSaveFile(file).value_or(""); };
    return parse(textOf(slot), textOf(snapshotFile("instances", slot)), textOf(snapshotFile("globals", slot)));
}

void Checkpoint::write(std::string_view slot) const {
    writeFiles(slot, room, viewCorner, instances.dump(), globals.dump());
}

} // namespace palmora
