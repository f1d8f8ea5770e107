/*
 * Supplies the small game that the runtime tests play: its kinds, its data files and the record of
 * what its handlers did. The data is written to disk once, when the first fixture is built, and
 * each fixture then starts its own driver on it. Probe handlers report through note, which fills a
 * shared list and runs the hook that a test has set for that event.
 */
#include "runtime/toy_game.hpp"

#include "runtime/snapshot.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

namespace palmora {

// OnlyNamed is left out, so the game knows its name but has no type to build for it.
REGISTER_KINDS(Block, Brick, Probe, Keeper);

namespace {

// Shared by the whole file, because the Probes that fill the list know nothing of the fixture that
// reads it.
Events events;
std::map<std::string, std::function<void(Probe&)>> hooks;

// The position is the KindId given in the header, as with Probe, third here and kindOf 2. The room
// names match their Room numbers in the same way.
constexpr std::string_view kindNames[] = {"Block", "Brick", "Probe", "Keeper", "OnlyNamed"};
constexpr std::string_view roomNames[] = {"lobby", "cellar", "attic", "unbuilt"};

const GameDescription toyGame{
    .kindNames = kindNames,
    .roomNames = roomNames,
    .fallbackRoom = lobby,
    .resetState =
        [] {
            // A reset drops the hooks too, so a test that restarts the game has to set them again.
            events.clear();
            hooks.clear();
        },
    .applySetup =
        [](Instance& instance, const Json& record) {
            // Added straight to the list and not through note, so a hook on setup would not run.
            events.emplace_back("setup");
            Fields(instance).write(record);
        },
    .roomCreated = [](Room room) { events.push_back("created " + std::string(nameOf(room))); },
};

constexpr const char* pictures = R"({
  "pages": [{"file": "page.png", "size": [8, 8]}],
  "sprites": {
    "square": {"size": [8, 8], "origin": [4, 4], "box": [0, 0, 8, 8],
               "frames": [[0,0,0,8,8,0,0], [0,0,0,8,8,0,0], [0,0,0,8,8,0,0], [0,0,0,8,8,0,0]]},
    "leaf": {"size": [32, 4], "origin": [0, 2], "box": [0, 0, 32, 4], "frames": [[0,0,0,0,0,0,0]]},
    "ring": {"size": [8, 8], "origin": [0, 0], "box": [0, 0, 8, 8], "frames": [[0,0,0,8,8,0,0], [0,0,0,8,8,0,0]],
             "shapes": ["ff818181818181ff", "ffffffffffffffff"]}},
  "fonts": {"letters": {"height": 8, "glyphs": {"65": [0,0,0,8,8,0,0,10], "1046": [0,0,0,8,8,0,0,10]}}}})";

constexpr const char* audio = R"({"sounds": {"beep": {"seconds": 1}},
                                  "songs": {"tune": {"seconds": 60}, "otherTune": {"seconds": 60}}})";

void writePage(const std::string& file) {
    SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    // The right half is painted over the red, columns 4 to 7, so a mirrored picture can be told
    // from a plain one.
    const SDL_Rect rightHalf{4, 0, 4, 8};
    SDL_FillRect(page, nullptr, SDL_MapRGB(page->format, 255, 0, 0));
    SDL_FillRect(page, &rightHalf, SDL_MapRGB(page->format, 0, 255, 0));
    IMG_SavePNG(page, file.c_str());
    SDL_FreeSurface(page);
}

std::string writeToyData() {
    const std::string folder = PALMORA_TOY_DATA;
    std::filesystem::create_directories(folder + "/rooms");
    std::ofstream(folder + "/pictures.json") << pictures;
    std::ofstream(folder + "/audio.json") << audio;
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before a game reads them. The unbuilt room gets none.
    std::ofstream(folder + "/rooms/lobby.json") << R"({"size": [480, 256], "view": [480, 256]})";
    std::ofstream(folder + "/rooms/cellar.json") << R"({"size": [320, 200], "view": [480, 256], "persistent": true,
        "instances": [{"kind": "Probe", "x": 10, "y": 20, "setup": {"number": 7}}, {"kind": "OnlyNamed"},
                      {"kind": "Brick", "x": 100, "y": 100}]})";
    std::ofstream(folder + "/rooms/attic.json")
        << R"({"size": [64, 64], "view": [480, 256], "instances": [{"kind": "Keeper"}]})";
    writePage(folder + "/page.png");
    return folder;
}

const std::string& toyData() {
    // A static local is initialised on the first call, so later fixtures reuse the folder without
    // writing it again.
    static const std::string folder = writeToyData();
    return folder;
}

} // namespace

void Probe::note(const std::string& event) {
    // Added before the hook runs, so a hook that takes the events takes this one as well. The hook
    // is called where it lies in the map, so it must not replace its own entry meanwhile.
    events.push_back(event);
    if (const auto hook = hooks.find(event); hook != hooks.end())
        hook->second(*this);
}

RuntimeTest::RuntimeTest(bool camera) : game(toyGame, {.camera = camera, .dataFolder = toyData()}) {
    // The game member is built before this body runs, so whatever its start noted is dropped here.
    events.clear();
}

void RuntimeTest::on(const std::string& event, std::function<void(Probe&)> hook) {
    // One hook for each event: a second one replaces the first.
    hooks[event] = std::move(hook);
}

Events RuntimeTest::takeEvents() {
    return std::exchange(events, {});
}

int RuntimeTest::timesNoted(const std::string& event) {
    return static_cast<int>(std::ranges::count(events, event));
}

} // namespace palmora
