/*
 * Builds custom levels on disk for tests. Each Floor gathers its files as flat lists of lines in
 * memory, and write puts them into a folder together with the header and returns the name to load.
 * Kinds, sprites and tile sets are looked up in the global asset-order lists, so those must be
 * loaded before a floor is filled by name.
 */
#pragma once

#include "frame/globals.hpp"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace palmora {

/// Writes custom level folders into a save area, as the editor would lay them out, naming kinds, sprites and tile sets
/// through the shipped asset-order lists.
class LevelBuilder {
public:
    /// One floor's files, a value a line.
    struct Floor {
        int character = 1;
        // Records stand end to end without separators, so one with a field too many or too few
        // shifts the records after it.
        std::vector<std::string> objects = {};
        std::vector<std::string> tiles = {};
        std::vector<std::string> cutscene = {}; ///< Empty for a floor without one.
        // Actors and items must begin with their own count line, and are written only for a floor
        // that has a cutscene.
        std::vector<std::string> actors = {};
        std::vector<std::string> items = {};

        // The fields must match the record length of the kind, as nothing here checks them.
        // Returns the floor so that calls can be chained.
        Floor& object(std::string_view kind, std::initializer_list<std::string> fields) {
            objects.push_back(std::to_string(kindNumber(kind)));
            objects.insert(objects.end(), fields);
            return *this;
        }
        /// A record of the common layout: position, sprite, angle, frame.
        Floor& place(std::string_view kind, double x, double y, std::string_view sprite = {}, double angle = 0) {
            // Without a sprite the field is -1, which the reader takes as none: a place at 200,
            // 240 adds the kind number, then 200, 240, -1, 0, 0.
            return object(kind, {number(x), number(y), sprite.empty() ? "-1" : std::to_string(spriteNumber(sprite)),
                                 number(angle), "0"});
        }
        Floor& exit(double x, double y, double xscale, double yscale, Point walk, int toFloor, Point shift) {
            return object("objNextroom", {number(x), number(y), number(xscale), number(yscale), number(walk.x),
                                          number(walk.y), std::to_string(toFloor), number(shift.x), number(shift.y)});
        }
        Floor& tile(std::string_view tileSet, Point source, Point at, double depth) {
            tiles.insert(tiles.end(), {std::to_string(global.asset_order2.numberOf(tileSet).value()), number(source.x),
                                       number(source.y), number(at.x), number(at.y), number(depth)});
            return *this;
        }
    };

    explicit LevelBuilder(std::filesystem::path saveFolder) : saveFolder_(std::move(saveFolder)) {}

    /// The level's folder in the save area, and its header's name there.
    std::string write(const std::string& folder, const std::string& name, const std::vector<Floor>& floors,
                      int song = 0, Point end = {640, 480}) const {
        const std::filesystem::path at = saveFolder_ / folder;
        std::filesystem::create_directories(at);
        writeLines(at / "level.kst", {name, std::to_string(floors.size() - 1), "THE TESTS", "", "", "", "", "",
                                      std::to_string(song), "", "", number(end.x), number(end.y)});
        for (std::size_t f = 0; f < floors.size(); ++f) {
            const Floor& floor = floors[f];
            const std::string base = "level" + std::to_string(f);
            // Two lines stand before the first object record, the character and a 0.
            std::vector<std::string> play = {std::to_string(floor.character), "0"};
            play.insert(play.end(), floor.objects.begin(), floor.objects.end());
            writeLines(at / (base + ".play"), play);
            writeLines(at / (base + ".tls"), floor.tiles);
            if (!floor.cutscene.empty()) {
                writeLines(at / (base + ".csf"), floor.cutscene);
                // A cutscene brings its actor and item files with it; a lone "0" is a valid file
                // with none.
                writeLines(at / (base + ".npc"), floor.actors.empty() ? std::vector<std::string>{"0"} : floor.actors);
                writeLines(at / (base + ".itm"), floor.items.empty() ? std::vector<std::string>{"0"} : floor.items);
            }
        }
        return folder + "/level.kst";
    }

    static int kindNumber(std::string_view kind) { return global.asset_order0.numberOf(kind).value(); }
    static int spriteNumber(std::string_view sprite) { return global.asset_order1.numberOf(sprite).value(); }
    // to_string gives six decimals, so 200 becomes "200.000000", then "200." and at last "200",
    // while 0.5 stays "0.5". The point stops the trimming before the zeros of the whole part.
    static std::string number(double value) {
        std::string text = std::to_string(value);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.ends_with('.'))
            text.pop_back();
        return text;
    }

private:
    static void writeLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
        std::ofstream out(file);
        for (const std::string& line : lines)
            out << line << '\n';
    }

    std::filesystem::path saveFolder_;
};

} // namespace palmora
