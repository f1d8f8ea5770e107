/*
 * Saves levels from the running editor and loads them back, comparing what lies on disk and what
 * stands in the room. A level is four files with one base name: .kst, .obj, .wll and .tls. The
 * tests lay pieces by simulated input, record the room or the folder, save, change something, then
 * load and compare. Faults come through one hook set by injectFileFaults, which stays in force
 * until it is replaced, so it is cleared before a step that should succeed. A returned errno makes
 * a file step fail, while a thrown Interrupted stops the save where it stands.
 */
#include "assets/frame.hpp"
#include "editor/editor_files.hpp"
#include "game/editor/editor_fixture.hpp"
#include "runtime/files.hpp"
#include "world/door.hpp"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>

#include <sys/stat.h>

#include <fmt/format.h>

namespace palmora {
namespace {

// A file that cannot be opened gives the same empty string as an empty file, so only a separate
// check for existence tells the two apart.
std::string contentsOf(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

/// One value a line, as the editor writes them.
std::string lines(std::initializer_list<std::string> values) {
    std::string text;
    for (const std::string& value : values)
        text += value + "\n";
    return text;
}

struct EditorFiles : EditorTest {
    // A failed ASSERT leaves a test early, so the hook is cleared here as well. The hooks capture
    // locals of the test by reference and must not be called once it has ended.
    ~EditorFiles() override { injectFileFaults({}); }
    std::string path(std::string_view name) const { return game.saveFolder() + "/" + std::string(name); }
    static std::string kindNumber(KindId kind) {
        return std::to_string(global.asset_order0.numberOf(nameOf(kind)).value());
    }

    /// Everything the files keep, in an order that does not depend on when it was made.
    using Piece = std::tuple<std::string, double, double, std::string, double, std::string, double>;
    using Laid = std::tuple<std::string, double, double, double, double, double, double>;
    // The room is flattened into sorted tuples, so two rooms compare equal whatever order their
    // instances were made in. A piece that comes back twice still shows, because duplicates are
    // kept. Kinds are gathered by family: objEditorDoorV also brings in the lying doors.
    static std::vector<Piece> pieces() {
        std::vector<Piece> found;
        for (const KindId family :
             {kindOf<objEditorObjects>, kindOf<objEditorEnemy>, kindOf<objEditorPlayer>, kindOf<objEditorCar>,
              kindOf<objWall>, kindOf<objGlassPanel>, kindOf<objEditorDoorV>}) {
            for (const Instance& instance : all(family)) {
                // Walls and glass are not markers, so the cast gives null and their object name is
                // left empty.
                const auto* marker = dynamic_cast<const EditorMarker*>(&instance);
                found.emplace_back(std::string(nameOf(instance.kind())), instance.x, instance.y,
                                   std::string(nameOf(instance.sprite_index.get())), instance.image_angle.get(),
                                   marker ? std::string(nameOf(marker->object)) : "", instance.image_index);
            }
        }
        std::ranges::sort(found);
        return found;
    }
    static std::vector<Laid> tiles() {
        std::vector<Laid> found;
        // The layer is recorded as the tile's depth, so a tile that comes back at the right place
        // but on another layer makes the lists differ.
        for (const double layer : {editor::floorLayer, editor::overlayLayer, editor::cornerLayer})
            for (const Tile& tile : tilesOfLayer(layer))
                found.emplace_back(std::string(nameOf(tile.tileSet)), tile.source.left, tile.source.top,
                                   tile.source.width(), tile.position.x, tile.position.y, tile.depth);
        std::ranges::sort(found);
        return found;
    }

    // The answer has to be queued before Ctrl+S, because the key press is what asks for a file. An
    // empty string stands for a cancelled pick.
    void saveAs(const std::string& chosen) {
        game.answerNextFilePick(chosen);
        ctrlKey(Key::S);
        game.step(2);
    }
    void loadFrom(const std::string& chosen) {
        game.answerNextFilePick(chosen);
        ctrlKey(Key::L);
        // Doors are stored at their grid point but stand 4 px off it in the room, so frames have
        // to pass before a loaded door can be compared with the one that was saved.
        game.step(3);
    }

    /// A little of everything, laid by input.
    void layOutALevel() {
        chooseTiles(0, {16, 0});
        dragFrom({70, 70}, {150, 120});
        chooseTiles(8, {16, 16});
        clickAt({100, 100});
        // With 32 px cells, a drag from x 70 to 200 covers the columns at 64, 96, 128, 160 and
        // 192, which is a run of five pieces.
        chooseWall(1);
        dragFrom({70, 200}, {200, 200});
        chooseWall(0);
        clickAt({70, 140});
        chooseWall(6);
        clickAt({230, 140});
        chooseWall(7);
        clickAt({300, 140});
        chooseWall(15);
        clickAt({140, 200});
        chooseTab(1);
        // The quarter turn gives the furnishing an angle other than zero, so a file that lost the
        // angle would not pass the comparison.
        rightClickAt({500, 500}, {Key::Ctrl});
        game.tap(Key::WheelDown); // outside the list: the next frame of the furnishing
        clickAt({400, 300});
        chooseTab(2);
        clickAt({500, 350});
        chooseTab(4);
        // On this tab a click in the side panel arms a marker and the next click in the room
        // places it, first for the player and then for the car.
        clickAt({panel + 40, 100});
        clickAt({600, 400});
        clickAt({panel + 150, 100});
        clickAt({650, 420});
        game.step(3);
    }
};

TEST_F(EditorFiles, ALevelLaidOutByInputComesBackFromItsFilesAsItWas) {
    // The fixture has already cancelled the settings window, so a new one is spawned to choose a
    // character.
    spawn(kindOf<objSelectPlayer>, {0, 0});
    game.step(2);
    clickAt({500, characterRow(1) + 5}); // the detective, who has a player marker and a car
    clickAt(settingsButton(0));
    // The editor ignores the mouse for a while after a window closes. Laying pieces sooner would
    // lose the first clicks.
    game.step(editor::holdOff + 1);
    layOutALevel();
    const std::vector<Piece> laid = pieces();
    const std::vector<Laid> laidTiles = tiles();
    // These counts guard the comparison below: if the input had laid nothing, two empty lists
    // would match and prove nothing.
    ASSERT_EQ(count(kindOf<objEditorPlayer>) + count(kindOf<objEditorCar>), 2);
    ASSERT_GE(count(kindOf<objEditorDoorV>), 2);
    ASSERT_EQ(count(kindOf<objWoodWindowH>), 1);
    ASSERT_EQ(count(kindOf<objEditorObjects>) + count(kindOf<objEditorEnemy>), 2);
    ASSERT_GT(tilesOn(editor::cornerLayer), 0u);

    saveAs(path("rooftops.kst"));
    for (const char* ending : {".kst", ".obj", ".wll", ".tls"})
        EXPECT_TRUE(std::filesystem::exists(path(std::string("rooftops") + ending))) << ending;
    EXPECT_EQ(count(kindOf<objQuery>), 0);

    chooseWall(0);
    clickAt({700, 500}); // made after the save, so gone after the load
    // Name and player are changed as well, so that the values checked after the load can only have
    // come from the file.
    global.levelname = "CHANGED";
    global.player = 5;
    loadFrom(path("rooftops.kst"));
    EXPECT_EQ(count(kindOf<objQuery>), 0);
    EXPECT_EQ(pieces(), laid);
    EXPECT_EQ(tiles(), laidTiles);
    EXPECT_EQ(global.levelname, "UNTITLED");
    EXPECT_EQ(global.player, 1);
}

// With nothing laid, the header still holds the name and two numbers, while the other three files
// exist without a line in them.
TEST_F(EditorFiles, AnEmptyLevelWritesEmptyFilesAndAThreeLineHeader) {
    saveAs(path("empty.kst"));
    EXPECT_EQ(contentsOf(path("empty.kst")), "UNTITLED\n0\n0\n");
    for (const char* ending : {".obj", ".wll", ".tls"})
        EXPECT_EQ(contentsOf(path(std::string("empty") + ending)), "") << ending;
    saveAs(path("bare")); // a name without the ending is the base as it stands
    EXPECT_TRUE(std::filesystem::exists(path("bare.kst")));
    EXPECT_TRUE(std::filesystem::exists(path("bare.tls")));
}

TEST_F(EditorFiles, AFolderNamedLikeAHeaderKeepsItsNameAndDoorsAreWrittenAtTheirGridPoint) {
    std::filesystem::create_directory(path("old.kst"));
    chooseWall(6);
    clickAt({100, 70});
    chooseWall(7);
    clickAt({200, 70});
    game.step(3);
    saveAs(path("old.kst/doors.kst"));
    const std::string walls = contentsOf(path("old.kst/doors.wll"));
    // The click at 100,70 falls in the cell at 96,64. The standing door then hangs at x 100, so
    // finding 96 in the file shows that the cell is written and not the door's own position. The
    // lying door likewise stands at y 68 and is written as 64.
    EXPECT_NE(walls.find(lines({kindNumber(kindOf<objEditorDoorV>), "96", "64"})), std::string::npos) << walls;
    EXPECT_NE(walls.find(lines({kindNumber(kindOf<objEditorDoorH>), "192", "64"})), std::string::npos) << walls;
}

TEST_F(EditorFiles, ACancelledOrFailedSaveChangesNothingOnDisk) {
    chooseWall(0);
    clickAt({100, 70});
    saveAs("");
    EXPECT_FALSE(std::filesystem::exists(path("level.kst")));

    saveAs(path("level.kst"));
    const std::string walls = contentsOf(path("level.wll"));
    const std::string tiles = contentsOf(path("level.tls"));
    // One more wall makes the level differ from the saved one, so an unchanged .wll shows that the
    // old file stood.
    clickAt({300, 70});
    for (const std::string_view failing : {"write", "rename"}) {
        // The hook is asked about a step by its name and the file's name. Zero lets the step go
        // ahead, and an errno makes it fail.
        injectFileFaults([&](std::string_view step, std::string_view name) {
            return step == failing && name.ends_with(".wll") ? EIO : 0;
        });
        saveAs(path("level.kst"));
        // This comes before the end of the pass, since the hook holds the loop variable by
        // reference.
        injectFileFaults(nullptr);
        EXPECT_EQ(contentsOf(path("level.wll")), walls) << failing;
        EXPECT_EQ(contentsOf(path("level.tls")), tiles) << failing << ": a file renamed before the fault came back";
        EXPECT_FALSE(std::filesystem::exists(path("level.wll.new"))) << failing;
        const objQuery* box = first<objQuery>();
        ASSERT_NE(box, nullptr) << failing;
        EXPECT_TRUE(box->query.starts_with("CAN'T SAVE LEVEL!")) << box->query;
        const Box okay = box->buttonBox(0);
        clickAt({okay.left + 4, okay.top + 4});
        EXPECT_EQ(count(kindOf<objQuery>), 0);
        game.step(editor::holdOff + 1);
    }
}

// Thrown from the hook to imitate a program that stops in mid-save. It passes through
// scrEditorSaveLevel to the test, and clearing up is left to the next load.
struct Interrupted {};

/// What lies in the folder: each file's name and contents.
std::map<std::string, std::string> folderOf(const std::string& folder) {
    // Leftovers such as cut.tls.replacing share the prefix and so land in the map too. Comparing
    // two maps therefore finds files that were added as well as files that were lost or changed.
    std::map<std::string, std::string> files;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder))
        if (const std::string name = entry.path().filename().string(); name.starts_with("cut"))
            files[name] = contentsOf(entry.path().string());
    return files;
}

TEST_F(EditorFiles, ASaveCutShortAtAnyStepIsUndoneBeforeTheLevelIsReadAgain) {
    struct Step {
        const char* step;
        const char* ending;
    };
    // The stops reach from writing a new file to the commit itself. Even a save cut at the commit
    // has to give the old level back.
    constexpr Step steps[] = {
        {"write", ".wll"},  {"keep", ".obj"},   {"write", ".replacing"}, {"rename", ".tls"},
        {"rename", ".obj"}, {"rename", ".wll"}, {"rename", ".kst"},      {"commit", ".replacing"},
    };
    const std::string base = path("cut");
    chooseWall(0);
    clickAt({100, 70});
    // A false result means that the save went through.
    ASSERT_FALSE(scrEditorSaveLevel(editor(), base));
    const std::map<std::string, std::string> saved = folderOf(game.saveFolder());
    ASSERT_EQ(saved.size(), 4U);
    chooseTiles(0, {16, 0});
    clickAt({300, 200});
    chooseWall(0);
    clickAt({300, 70});
    // Two walls now stand against one on disk, which is how the count after a load tells the old
    // level from the new.
    const int wallsLaid = count(kindOf<objEditorWallV>);
    ASSERT_GT(wallsLaid, 1);

    for (const Step& cut : steps) {
        const std::string where = std::string(cut.step) + " " + cut.ending;
        bool reached = false;
        injectFileFaults([&](std::string_view step, std::string_view name) {
            // The name is a whole path, so "/cut." keeps the hook to this level's files and
            // ".replacing" matches a name like cut.tls.replacing.
            if (step == cut.step && name.ends_with(cut.ending) && name.find("/cut.") != std::string_view::npos) {
                reached = true;
                throw Interrupted{};
            }
            return 0;
        });
        EXPECT_THROW(scrEditorSaveLevel(editor(), base), Interrupted) << where;
        injectFileFaults(nullptr);
        EXPECT_TRUE(reached) << where;

        loadFrom(base + ".kst");
        EXPECT_EQ(count(kindOf<objQuery>), 0) << where;
        EXPECT_EQ(count(kindOf<objEditorWallV>), 1) << where << ": the level as it was saved, not a mixture";
        EXPECT_EQ(folderOf(game.saveFolder()), saved) << where << ": every file back, and nothing beside them";

        // The load has put the room back to one wall. A second is laid again so that the next cut
        // save also has something new to write.
        chooseWall(0);
        clickAt({300, 70});
        ASSERT_EQ(count(kindOf<objEditorWallV>), 2) << where;
    }
    // After all those cuts, a save without faults must still work and leave four files with
    // nothing beside them.
    ASSERT_FALSE(scrEditorSaveLevel(editor(), base));
    loadFrom(base + ".kst");
    EXPECT_EQ(count(kindOf<objEditorWallV>), 2);
    EXPECT_EQ(folderOf(game.saveFolder()).size(), 4U);
}

// There is no earlier level to return to here, so undoing the save means removing what it had put
// in place. The load then reports a missing file instead of opening a partial level.
TEST_F(EditorFiles, AFirstSaveCutShortLeavesNoLevelBehind) {
    chooseWall(0);
    clickAt({100, 70});
    injectFileFaults([](std::string_view step, std::string_view name) {
        if (step == "rename" && name.ends_with(".wll"))
            throw Interrupted{};
        return 0;
    });
    EXPECT_THROW(scrEditorSaveLevel(editor(), path("cut")), Interrupted);
    injectFileFaults(nullptr);
    loadFrom(path("cut.kst"));
    const objQuery* box = first<objQuery>();
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->query.find("missing"), std::string::npos) << box->query;
    EXPECT_TRUE(folderOf(game.saveFolder()).empty()) << "the half-saved files are gone";
    EXPECT_TRUE(game.logged("was cut short while being saved"));
}

TEST_F(EditorFiles, ANoteThatIsNoFileIsSetAsideAndTheLevelSavesAndLoads) {
    const std::string base = path("cut");
    const std::string note = base + ".tls.replacing";
    // Opening a pipe for reading blocks until something writes to it, so reading the note without
    // looking at its type would hang. The folder has another inside it, so a plain remove would
    // fail on it.
    const struct {
        std::string what;
        void (*make)(const std::string& path);
    } cases[] = {
        {"a pipe", [](const std::string& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }},
        {"a folder", [](const std::string& at) { std::filesystem::create_directories(at + "/inside"); }},
    };
    int walls = 0;
    for (const auto& c : cases) {
        chooseWall(0);
        // The steps of 60 px put every wall in a column of its own. The first pass clicks at x 100
        // and 160, in the cells at 96 and 160, and ends with two walls. The second clicks at 220
        // and 280, in 192 and 256, and ends with four.
        clickAt({100 + 60.0 * walls++, 70});
        ASSERT_FALSE(scrEditorSaveLevel(editor(), base)) << c.what;
        c.make(note);
        chooseWall(0);
        clickAt({100 + 60.0 * walls++, 70});
        EXPECT_FALSE(scrEditorSaveLevel(editor(), base)) << c.what << ": saved over the old level";
        EXPECT_TRUE(game.logged("cut.tls.replacing is not a file that a replacement wrote, so it is set aside as"))
            << c.what;
        EXPECT_TRUE(std::filesystem::exists(note + ".aside")) << c.what;
        // The save has moved the first note away, so its name is free again. The load now meets a
        // note of its own while .aside is still taken.
        c.make(note);
        loadFrom(base + ".kst");
        EXPECT_EQ(count(kindOf<objQuery>), 0) << c.what;
        EXPECT_EQ(count(kindOf<objEditorWallV>), walls) << c.what << ": the level as last saved";
        EXPECT_TRUE(std::filesystem::exists(note + ".aside2")) << c.what << ": the second set aside beside the first";
        // Both are cleared so that the next case starts its numbering at .aside again.
        std::filesystem::remove_all(note + ".aside");
        std::filesystem::remove_all(note + ".aside2");
    }
}

TEST_F(EditorFiles, ALevelThatCannotBeReadLeavesTheEditorAsItWas) {
    chooseWall(0);
    clickAt({100, 70});
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the load.
    std::ofstream(path("broken.kst")) << "BROKEN\n1\n0\n";
    std::ofstream(path("broken.obj")) << "not a number\n";
    loadFrom(path("broken.kst"));
    EXPECT_EQ(count(kindOf<objEditorWallV>), 1) << "cleared only once every file has been read";
    const objQuery* box = first<objQuery>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->query.starts_with("CAN'T LOAD LEVEL!")) << box->query;
    // The header was readable and names the level BROKEN, so the name too is held back when a
    // later file is refused.
    EXPECT_EQ(global.levelname, "UNTITLED");
}

TEST_F(EditorFiles, NumbersThatNameNothingOrTheWrongThingGiveThePlaceholder) {
    // Used as a number, the count of names is one that no name has.
    const std::string past = std::to_string(global.asset_order0.names.size());
    const std::string wall = kindNumber(kindOf<objEditorWallH>);
    const std::string enemy = kindNumber(kindOf<objEffector>);
    const std::vector<EditorPiece> walls =
        scrEditorLoadWalls("w.wll", lines({past, "0", "0", "-1", "0", wall, "32", "0", "-1", "90"}));
    ASSERT_EQ(walls.size(), 2u);
    EXPECT_EQ(walls[0].kind, kindOf<objPlaceholder>);
    EXPECT_EQ(walls[1].kind, kindOf<objEditorWallH>);
    EXPECT_EQ(walls[1].angle, 90);
    const std::vector<EditorPiece> objects =
        scrEditorLoadObjects("o.obj", lines({enemy, "0", "0", "-1", "0", enemy, "3"}));
    EXPECT_EQ(objects[0].kind, kindOf<objPlaceholder>) << "the object file holds markers only";
    EXPECT_EQ(objects[0].object, kindOf<objEffector>);
    EXPECT_EQ(objects[0].frame, 3);
    EXPECT_THROW(scrEditorLoadObjects("o.obj", lines({enemy, "0", "0"})), LevelRefused) << "a record cut short";
    // A wrong kind is refused outright here, where the wall and object files would give a
    // placeholder.
    EXPECT_THROW(readEditorHeader("h.kst", lines({"NAME", "1", "0", wall, "0", "0", "-1", "0", "-1"})), LevelRefused)
        << "a header holds the two markers only";
}

} // namespace
} // namespace palmora
