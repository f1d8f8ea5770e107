/*
 * Turns the room files below content/rooms into JSON layouts, or draws one of them. bakeRooms
 * reads the files in parallel, then indexes the results by name on one thread, and only then
 * checks and writes them in parallel, because each check is given the map of the rooms that were
 * read. pictureOfRoom takes a single file through the same reading and checking but ends in a
 * drawing.
 */
#include "bake/rooms/rooms.hpp"

#include "bake/catalog.hpp"
#include "bake/files.hpp"
#include "bake/parallel.hpp"
#include "bake/rooms/checks.hpp"
#include "bake/rooms/picture.hpp"
#include "bake/rooms/reading.hpp"

namespace palmora::bake {
namespace {

using namespace rooms;
using nlohmann::json;

Names namesOf(const Context& context, const std::vector<BakedSprite>& sprites) {
    return {sprites, catalogKinds(context), catalogRooms(context)};
}

std::string layoutJson(const Room& room) {
    // The colour is packed with red in the lowest byte: r 255, g 128, b 0 gives 33023.
    json layout{{"source", room.source},
                {"size", {room.width, room.height}},
                {"view", {room.view.x, room.view.y}},
                {"persistent", room.persistent},
                {"colour", room.colour.r | room.colour.g << 8 | room.colour.b << 16},
                {"backgrounds", json::array()},
                {"tiles", json::array()},
                {"instances", json::array()}};
    for (const Background& layer : room.backgrounds)
        layout["backgrounds"].push_back(
            {{"sprite", layer.sprite->name}, {"hspeed", layer.hspeed}, {"vspeed", layer.vspeed}});
    // A tile is a bare array, so whatever reads it depends on the order of these eight values.
    for (const Tile& tile : room.tiles)
        layout["tiles"].push_back({tile.set->name, tile.source.x, tile.source.y, tile.source.width, tile.source.height,
                                   tile.at.x, tile.at.y, tile.depth});
    for (const Placed& placed : room.instances)
        layout["instances"].push_back({{"kind", placed.kind},
                                       {"x", placed.x},
                                       {"y", placed.y},
                                       {"angle", placed.placedAngle},
                                       {"line", placed.line.place.line},
                                       {"setup", placed.setup}});
    return layout.dump();
}

} // namespace

void bakeRooms(Context& context, const std::vector<BakedSprite>& sprites) {
    const std::vector<fs::path> files = filesBelow(context.content / "rooms", ".toml");
    if (files.empty())
        return;
    const Names names = namesOf(context, sprites);
    // Each task fills only its own slot, so no lock is needed. The vector is not resized
    // afterwards, which keeps the pointers in the map below valid.
    std::vector<std::optional<Room>> read(files.size());
    parallelFor(files.size(), [&](std::size_t i) {
        context.diagnostics.attempt([&] { read[i] = readRoom(context, files[i], names); });
    });
    std::map<std::string, const Room*> rooms;
    // The first file with a name keeps it; a later one is reported and stays out of the map.
    for (std::size_t i = 0; i < files.size(); ++i)
        if (read[i] && !rooms.emplace(read[i]->name, &*read[i]).second)
            context.diagnostics.error({files[i]}, "this room is also in " + rooms[read[i]->name]->source);
    parallelFor(files.size(), [&](std::size_t i) {
        // Passes over unread files and those that lost their name to an earlier one, so no two
        // tasks write the same output.
        if (!read[i] || rooms.at(read[i]->name) != &*read[i])
            return;
        checkRoom(*read[i], rooms, context.diagnostics);
        context.output.data("rooms/" + read[i]->name + ".json", layoutJson(*read[i]));
    });
}

Image pictureOfRoom(Context& context, const std::vector<BakedSprite>& sprites, const std::string& name, bool grid) {
    for (const fs::path& file : filesBelow(context.content / "rooms", ".toml")) {
        if (file.stem() != name)
            continue;
        // No attempt wraps this call, so a fault thrown while reading reaches the caller.
        const Room room = readRoom(context, file, namesOf(context, sprites));
        checkRoom(room, {}, context.diagnostics);
        return drawRoom(room, grid);
    }
    throw ContentError({context.content / "rooms"}, "there is no " + name + ".toml");
}

} // namespace palmora::bake
