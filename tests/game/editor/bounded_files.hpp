/*
 * Builds level files as text with a chosen number of one bounded thing, and hands such text to the
 * reader that its name's ending selects. A table pairs each bound with a function that makes a
 * file of the asked size, so a caller can ask for the bound itself or for one more and pass the
 * result to the reader. The asset order tables in global must be filled before the table is built,
 * since kinds and tile sets are written as their numbers there.
 */
#pragma once

#include "editor/cutscene_files.hpp"
#include "editor/level_files.hpp"
#include "frame/globals.hpp"

#include <functional>
#include <string>
#include <vector>

namespace palmora {

/// Level files made to hold a chosen number of one thing that a level bounds, for the tests and the fuzzers: at the
/// bound a file must be read, one past it refused.
struct BoundedFile {
    std::string what;
    std::string file; ///< Its name, whose ending says which reader reads it.
    std::size_t most;
    std::function<std::string(std::size_t)> make;
};

namespace bounded {

inline std::string repeated(std::size_t times, const std::string& text) {
    std::string all;
    all.reserve(times * text.size());
    for (std::size_t i = 0; i < times; ++i)
        all += text;
    return all;
}

// Written through asset_order0, the same table the floor reader is given, so the number leads back
// to this kind.
inline std::string kindLine(std::string_view kind) {
    return std::to_string(global.asset_order0.numberOf(kind).value()) + "\n";
}

/// A cutscene of `frames` frames of `actions` waits each, whose first holds a walk of `points` points.
inline std::string cutscene(std::size_t frames, std::size_t actions, std::size_t points = 1, std::size_t triggers = 1,
                            std::size_t dialogues = 0) {
    // Counts are written ahead of their records, but the frames go in as the index of the last
    // one: 3 frames write 2. At least one frame is needed, as the subtraction is unsigned and
    // would wrap at 0.
    std::string text = std::to_string(triggers) + "\n" + repeated(triggers, "0\n0\n10\n10\n");
    text += std::to_string(frames - 1) + "\n";
    for (std::size_t f = 0; f < frames; ++f) {
        // The first frame counts one action more than the waits, for the walk that follows them.
        text += std::to_string(actions + (f == 0 ? 1 : 0)) + "\n" + repeated(actions, "5\n100\n0\nPlayer\n");
        if (f == 0)
            text += "0\n1\n" + std::to_string(points) + "\n" + repeated(points, "10\n20\n") + "Player\nPlayer\n";
    }
    return text + std::to_string(dialogues) + "\n" + repeated(dialogues, "A LINE\nANOTHER\n-1\nPlayer\n");
}

inline std::string floorOf(const std::string& records) {
    return "1\n0\n" + records;
}

inline std::vector<BoundedFile> files() {
    const std::string wall = kindLine("objWall") + "32\n32\n-1\n0\n0\n";
    const std::string enemy = kindLine("objEMafiaStatic") + "100\n100\n-1\n0\n0\n";
    const std::string tileSet = std::to_string(global.asset_order2.numberOf("tilAsphalt").value());
    // For the actions bound, n - 1 waits and the first frame's walk make n: with n = 3 the frame
    // writes 3, two waits and the walk. Floors, like frames, are written as the index of the last
    // one. These makers need n to be 1 or more.
    return {
        {"frames", "level0.csf", mostFrames, [](std::size_t n) { return cutscene(n, 1); }},
        {"actions of a frame", "level0.csf", mostActions, [](std::size_t n) { return cutscene(1, n - 1); }},
        {"points of a walk", "level0.csf", mostPoints, [](std::size_t n) { return cutscene(1, 0, n); }},
        {"sequences", "level0.csf", mostTriggers, [](std::size_t n) { return cutscene(1, 0, 1, n); }},
        {"dialogue pages", "level0.csf", mostDialogues, [](std::size_t n) { return cutscene(1, 0, 1, 1, n); }},
        {"actors", "level0.npc", mostActors,
         [](std::size_t n) {
             // The closing 0 of the record is its count of path points; the next entry puts n
             // there and lets the points follow.
             return std::to_string(n) + "\n" + repeated(n, "GUARD\n-1\n0\n10\n10\n0\n\n\n0\n0\n0\n24\n0\n0\n0\n");
         }},
        {"points of an actor's path", "level0.npc", mostPoints,
         [](std::size_t n) {
             return "1\nGUARD\n-1\n0\n10\n10\n0\n\n\n0\n0\n0\n24\n0\n0\n" + std::to_string(n) + "\n" +
                    repeated(n, "5\n5\n");
         }},
        {"items", "level0.itm", mostItems,
         [](std::size_t n) { return std::to_string(n) + "\n" + repeated(n, "KEY\n-1\n0\n10\n10\n1\n1\n0\n0\n\n\n"); }},
        {"objects", "level0.play", mostObjects, [wall](std::size_t n) { return floorOf(repeated(n, wall)); }},
        {"enemies", "level0.play", mostFigures, [enemy](std::size_t n) { return floorOf(repeated(n, enemy)); }},
        {"rains", "level0.play", mostRains,
         [](std::size_t n) { return floorOf(repeated(n, kindLine("objRain") + "0\n")); }},
        {"dry patches of a rain", "level0.play", mostDryAreas,
         [](std::size_t n) {
             // One rain with n patches of four lines, where the entry before has n rains with no
             // patch.
             return floorOf(kindLine("objRain") + std::to_string(n) + "\n" + repeated(n, "0\n9\n0\n9\n"));
         }},
        {"tiles", "level0.tls", mostTiles,
         [tileSet](std::size_t n) { return repeated(n, tileSet + "\n0\n0\n16\n16\n1000\n"); }},
        {"floors", "level.kst", mostFloors,
         [](std::size_t n) { return "BIG\n" + std::to_string(n - 1) + "\nME\n\n\n\n\n\n0\n\n\n640\n480\n"; }},
    };
}

/// Reads the file as the level's loader would, by its ending.
inline void read(const std::string& name, std::string_view text) {
    // A name with none of these endings, such as level.kst, falls through to the header reader.
    if (name.ends_with(".csf"))
        readCutscene(name, text);
    else if (name.ends_with(".npc"))
        readActors(name, text);
    else if (name.ends_with(".itm"))
        readItems(name, text);
    else if (name.ends_with(".play"))
        readFloorObjects(name, text, global.asset_order0, global.asset_order1);
    else if (name.ends_with(".tls"))
        readFloorTiles(name, text, global.asset_order2);
    else
        readHeader(name, text);
}

} // namespace bounded
} // namespace palmora
