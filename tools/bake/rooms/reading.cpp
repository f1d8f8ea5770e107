/*
 * Builds a Room from its TOML file. Settings are read first, because later values may refer to the
 * room's width and height; then the plan puts up walls, so that the lines of place have something
 * to be pushed against. The passes over floors and walls come last, when the placer is done.
 */
#include "bake/rooms/reading.hpp"

#include "bake/rooms/ground.hpp"
#include "bake/rooms/plan.hpp"
#include "bake/toml.hpp"

namespace palmora::bake::rooms {
namespace {

/// Every line of a text block, with its place in the file.
std::vector<Line> rowsOf(const toml::table& table, std::string_view key) {
    const toml::node* node = table.get(key);
    if (!node)
        return {};
    const std::vector<std::string> texts = split(valueOf<std::string>(*node), "\n");
    Place place = placeOf(*node);
    place.line = static_cast<int>(node->source().end.line - texts.size());
    std::vector<Line> rows;
    for (const std::string& text : texts) {
        ++place.line;
        rows.push_back({place, text});
    }
    return rows;
}

// Blank lines go only after the numbering, so the rest keep their true places. The plan uses
// rowsOf instead, since there a blank row still counts.
std::vector<Line> linesOf(const toml::table& table, std::string_view key) {
    std::vector<Line> lines = rowsOf(table, key);
    std::erase_if(lines, [](const Line& line) { return line.words().empty(); });
    return lines;
}

Point pairOf(const toml::node& node) {
    const toml::array& values = arrayOf(node);
    if (values.size() != 2)
        throw ContentError(placeOf(node), "expected two numbers");
    return {valueOf<int>(values[0]), valueOf<int>(values[1])};
}

void readSettings(Room& room, const toml::table& file, const Palette& palette, const Names& names) {
    const toml::node& size = required(file, "size");
    room.width = pairOf(size).x;
    room.height = pairOf(size).y;
    if (room.width <= 0 || room.height <= 0)
        throw ContentError(placeOf(size), "a room needs a width and a height");
    if (const toml::node* view = file.get("view"))
        room.view = pairOf(*view);
    room.persistent = valueOr(file, "persistent", false);
    if (const toml::node* colour = file.get("colour"))
        room.colour = palette.colour(valueOf<std::string>(*colour), placeOf(*colour));
    for (const Line& line : linesOf(file, "backgrounds")) {
        std::vector<std::string> words = line.words();
        if (words.size() != 1 && words.size() != 3)
            line.fail("expected 'SPRITE' or 'SPRITE HSPEED VSPEED'");
        // A sprite alone gets both speeds as 0.
        words.resize(3, "0");
        room.backgrounds.push_back({&names.sprite(words[0], line), line.number(words[1]), line.number(words[2])});
    }
}

} // namespace

Room readRoom(Context& context, const std::filesystem::path& path, const Names& names) {
    const toml::table file = loadToml(path);
    expectKeys(file,
               {"size", "view", "persistent", "colour", "backgrounds", "origin", "legend", "plan", "ground", "place"});
    // Serves as the line for faults that belong to the file as a whole.
    const Line wholeFile{{path}, ""};
    Room room;
    room.name = path.stem().string();
    room.source = path.lexically_relative(context.root).generic_string();
    names.requireRoom(room.name, wholeFile);
    readSettings(room, file, context.palette, names);

    // The placer holds a reference to this room, so the room must stay where it is until the last
    // line is read.
    Placer placer(room, names);
    const toml::node* origin = file.get("origin");
    readPlan(placer, rowsOf(file, "plan"), linesOf(file, "legend"), origin ? pairOf(*origin) : Point{});
    for (const Line& line : linesOf(file, "ground"))
        context.diagnostics.attempt([&] { readGround(room, line, names); });
    // The order of lines is kept, as 'on' refers to something placed earlier.
    for (const Line& line : linesOf(file, "place"))
        context.diagnostics.attempt([&] { placer.read(line); });
    wearFloors(room, names, wholeFile);
    dressWalls(room, names);
    return room;
}

} // namespace palmora::bake::rooms
