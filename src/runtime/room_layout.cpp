/*
 * Turns a room's baked JSON file into the layout from which the room is built. Size and view are
 * required; the rest is read entry by entry, in the order of the file, which later decides the
 * placement ids and the drawing order within a depth.
 */
#include "runtime/room_layout.hpp"

#include "runtime/fields.hpp"
#include "runtime/files.hpp"

#include <stdexcept>

namespace palmora::internal {

namespace {

// A row holds the sprite, left, top, width, height, x, y and depth. The box wants right and bottom
// instead: 16, 32, 8, 8 becomes 16, 32, 24, 40.
Tile readTile(const Json& row) {
    const auto at = [&](int column) { return row.at(column).number(); };
    return {Sprite{row.at(0).text()}, {at(1), at(2), at(1) + at(3), at(2) + at(4)}, {at(5), at(6)}, at(7)};
}

Background readBackground(const Json& entry) {
    return {.sprite = Sprite{entry["sprite"].text()},
            .hspeed = entry["hspeed"].number(),
            .vspeed = entry["vspeed"].number()};
}

Placement readPlacement(const Json& entry) {
    return {.kind = findKind(entry["kind"].text()),
            .position = {entry["x"].number(), entry["y"].number()},
            .angle = entry["angle"].number(),
            .setup = entry["setup"],
            .line = entry["line"].integer()};
}

} // namespace

std::optional<RoomLayout> readRoomLayout(Room room) {
    const std::string name = "rooms/" + std::string(nameOf(room)) + ".json";
    const std::optional<std::string> text = readDataFile(name);
    if (!text)
        return std::nullopt;

    const Json file = Json::parse(*text).value_or(Json());
    RoomLayout layout;
    Point size;
    if (!fromJson(file["size"], size) || !fromJson(file["view"], layout.viewSize))
        throw std::runtime_error("the game's data is damaged: " + name);
    layout.source = file["source"].text();
    layout.width = size.x;
    layout.height = size.y;
    // Unlike size and view, these two may fail to be read without stopping the load.
    fromJson(file["persistent"], layout.persistent);
    fromJson(file["colour"], layout.colour);
    for (const Json& entry : file["backgrounds"].items())
        layout.backgrounds.push_back(readBackground(entry));
    for (const Json& row : file["tiles"].items())
        layout.tiles.push_back(readTile(row));
    for (const Json& entry : file["instances"].items())
        layout.instances.push_back(readPlacement(entry));
    return layout;
}

} // namespace palmora::internal
