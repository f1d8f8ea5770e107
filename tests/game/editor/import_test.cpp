/*
 * Builds zip archives, imports them into a temporary save area and checks which folders, messages
 * and screens result. An import either brings in its levels, each in a folder of its own, or fails
 * with a message and leaves nothing. LevelImport works on its own thread, so several tests install
 * a file fault callback that holds the worker at a counted write while the test looks on, then let
 * it go through an atomic flag. The callback outlives the call that installs it, so each test that
 * sets one clears it again. The shelf tests run the same import through the level browser's
 * screen.
 */
#include "assets/menus.hpp"
#include "editor/level_import.hpp"
#include "game/editor/zip_maker.hpp"
#include "game/game_test.hpp"
#include "runtime/assets.hpp"
#include "runtime/files.hpp"
#include "runtime/snapshot.hpp"
#include "runtime/surface.hpp"

#include "menus/level_browser.hpp"
#include "runtime/input.hpp"
#include "runtime/system.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace palmora {
namespace {

namespace fs = std::filesystem;

// The first line is the level's name and the third its author, shown as "by SAL". The folder does
// not take its name from here: the level in one.zip lands in ONE although its header says DOCKS.
const std::string header = "DOCKS\n0\nSAL\n\n\n\n\n\n0\n\n\n640\n480\n";

// The folder is a prefix with its closing slash, or empty for the archive's root. A level is three
// files and so three writes, and the tests that count writes depend on that: write 5 is the second
// file of the second level.
std::vector<ZipMaker::Entry> levelIn(const std::string& folder) {
    return {{folder + "level.kst", header}, {folder + "level0.play", "1\n0\n"}, {folder + "level0.tls", ""}};
}

/// Every file under a folder, by its path from there.
std::vector<std::string> filesUnder(const fs::path& root) {
    std::vector<std::string> files;
    // The iterator yields folders as well as files, so even an empty folder left behind shows up
    // in the comparisons.
    for (const auto& entry : fs::recursive_directory_iterator(root))
        files.push_back(fs::relative(entry.path(), root).string());
    // Directory order is unspecified, so the paths are sorted before they are compared with fixed
    // lists.
    std::ranges::sort(files);
    return files;
}

struct Import : GameTest {
    /// The archives lie beside the save area, in a folder of the test's own.
    fs::path outside = fs::path(game.saveFolder()).parent_path() /
                       ("archives-" + std::to_string(game.seed()) + fs::path(game.saveFolder()).filename().string());

    Import() { fs::create_directories(outside); }
    ~Import() override { fs::remove_all(outside); }

    std::string archive(const std::string& name, const std::vector<ZipMaker::Entry>& entries) {
        const fs::path path = outside / name;
        // The temporary stream closes at the end of this statement, so the archive is complete on
        // disk before its path is returned. A second archive of the same name replaces the first.
        std::ofstream(path, std::ios::binary) << ZipMaker::make(entries);
        return path.string();
    }
};

TEST_F(Import, EachLevelGoesIntoAFreshFolderOfItsOwnWithOnlyItsOwnFiles) {
    // One level lies at the archive's root and takes its name from docks.zip, the other from its
    // folder, where "Pier 9!" becomes "PIER 9".
    std::vector<ZipMaker::Entry> entries = levelIn("");
    for (ZipMaker::Entry& entry : levelIn("pack/Pier 9!/"))
        entries.push_back(entry);
    entries.push_back({"pack/Pier 9!/notes.txt", "not a level file"});
    // This folder holds a play file but no level.kst, so it is no level, and nothing of it may
    // land in PIER 9.
    entries.push_back({"pack/Pier 9!/deeper/level0.play", "1\n0\n"});
    entries.push_back({"pack/", ""});
    // DOCKS is taken before the import, which forces the root level on to "DOCKS 2".
    ASSERT_TRUE(createSaveFolder("DOCKS"));
    ASSERT_TRUE(writeSaveFile("DOCKS/level.kst", "MINE\n0\nME\n"));

    const ImportResult result = importLevels(archive("docks.zip", entries));
    EXPECT_EQ(result.failure, "");
    EXPECT_EQ(result.folders, (std::vector<std::string>{"DOCKS 2", "PIER 9"}));
    EXPECT_EQ(readSaveFile("DOCKS/level.kst"), "MINE\n0\nME\n") << "a level of the same name is never written over";
    EXPECT_EQ(filesUnder(fs::path(game.saveFolder()) / "PIER 9"),
              (std::vector<std::string>{"level.kst", "level0.play", "level0.tls"}));
    EXPECT_EQ(readSaveFile("DOCKS 2/level.kst"), header);
}

TEST_F(Import, AnArchiveThatCouldHarmTheSaveAreaIsRefusedWhole) {
    std::vector<ZipMaker::Entry> many;
    for (int i = 0; i < 100'000; ++i)
        many.push_back({"f" + std::to_string(i)});
    // After name and content an entry has its Unix mode and the size it claims. Mode 0120777 marks
    // a symbolic link and 020644 a character device. The header is 29 bytes long, so claims of
    // 4,000,000 and of 3 are both untrue.
    const struct {
        std::string what;
        std::vector<ZipMaker::Entry> entries;
    } cases[] = {
        {"an absolute name", {{(outside / "absolute/level.kst").string(), header}}},
        {"a climb out", {{"../escaped/level.kst", header}}},
        {"a climb out of the archives", {{"../../" + outside.filename().string() + "/climbed/level.kst", header}}},
        {"a climb out further in", {{"a/b/../../../level.kst", header}}},
        {"a drive", {{"C:/level.kst", header}}},
        {"a backslash climb", {{"..\\level.kst", header}}},
        {"a link", {{"level.kst", "/etc/passwd", 0120777}}},
        {"a device", {{"level.kst", "", 020644}}},
        {"100,000 entries", many},
        {"more claimed than held", {{"level.kst", header, 0100644, 4'000'000}}},
        {"less claimed than held", {{"level.kst", header, 0100644, 3}}},
        {"no archive at all", {}},
    };
    const fs::path area = game.saveFolder();
    const std::vector<std::string> before = filesUnder(area);
    for (const auto& c : cases) {
        std::vector<ZipMaker::Entry> entries = c.entries;
        // A good level rides along with each bad entry: if the importer skipped the bad one and
        // kept the rest, the folder list below would not be empty.
        if (c.what != "no archive at all")
            for (ZipMaker::Entry& entry : levelIn("good/"))
                entries.push_back(entry);
        const std::string path = archive("bad.zip", entries);
        // Overwrites the empty archive made above with text that has the first two letters of a
        // zip signature and no structure behind them.
        if (c.what == "no archive at all")
            std::ofstream(path) << "PK but nothing after it";
        const ImportResult result = importLevels(path);
        EXPECT_NE(result.failure, "") << c.what;
        EXPECT_TRUE(result.folders.empty()) << c.what;
        // Removed each time, so that whatever is found in the outside folder at the end was
        // written there by an import.
        fs::remove(path);
    }
    EXPECT_EQ(filesUnder(area), before) << "nothing was written in the save area";
    EXPECT_EQ(filesUnder(outside), std::vector<std::string>{}) << "nor beside it";
    // The name "../escaped" would have landed here, next to the save folder.
    EXPECT_FALSE(fs::exists(area.parent_path() / "escaped"));
}

TEST_F(Import, AnArchiveWithoutALevelSaysSo) {
    EXPECT_EQ(importLevels(archive("holiday.zip", {{"photos/beach.png", "png"}})).failure, "NO LEVEL FOUND");
    // No folder named after the archive may be left behind either.
    EXPECT_TRUE(saveFolders().empty() ||
                std::ranges::none_of(saveFolders(), [](const std::string& f) { return f.starts_with("HOLIDAY"); }));
}

TEST_F(Import, LevelsWhoseNamesGiveNoFolderNameStillEachGetAFolder) {
    // A thousand and one levels named only with marks: each one's folder is LEVEL, then LEVEL 2, LEVEL 3...
    std::vector<ZipMaker::Entry> entries;
    // The names differ by length alone, from one mark to 1001, because an archive with the same
    // entry name twice is refused. With no letter or digit in them they all fall back to LEVEL.
    for (int i = 1; i <= 1001; ++i)
        entries.push_back({std::string(static_cast<std::size_t>(i), '!') + "/level.kst", header});
    const ImportResult result = importLevels(archive("marks.zip", entries));
    EXPECT_EQ(result.failure, "");
    ASSERT_EQ(result.folders.size(), 1001u);
    EXPECT_TRUE(std::ranges::count(result.folders, "LEVEL") == 1);
    // The first level has no number and the second is LEVEL 2, so the last of 1001 is LEVEL 1001.
    EXPECT_TRUE(std::ranges::count(result.folders, "LEVEL 1001") == 1);
    EXPECT_EQ(readSaveFile("LEVEL 1001/level.kst"), header);
}

TEST_F(Import, ARefusalNamesWhatIsWrongInTheArchive) {
    // The fifth field of an entry holds its flags, where 1 is zip's encryption bit. In the last
    // case a name of more than 60,000 characters must come back as its first 60 and three dots.
    const struct {
        std::string what;
        std::vector<ZipMaker::Entry> entries;
        std::string said;
    } cases[] = {
        {"an entry named twice",
         {{"a/level.kst", header}, {"a/level0.play", "1\n0\n"}, {"a/level.kst", header}},
         "it holds two entries named \"a/level.kst\""},
        {"an encrypted entry",
         {{"level.kst", header, 0100644, {}, 1}},
         "the entry \"level.kst\" is encrypted, and encrypted archives are not read"},
        {"a long name", {{std::string(60000, 'x') + "/../level.kst", header}}, std::string(60, 'x') + "...\""},
    };
    for (const auto& c : cases) {
        const ImportResult result = importLevels(archive("refused.zip", c.entries));
        EXPECT_NE(result.failure.find(c.said), std::string::npos) << c.what << ": " << result.failure;
        EXPECT_LT(result.failure.size(), 200u) << c.what;
        // The log has to hold the same words as the message shown to the player.
        EXPECT_TRUE(game.logged(c.said)) << c.what;
    }
}

TEST_F(Import, AWriteThatFailsSaysWhyAndLeavesNothing) {
    std::vector<ZipMaker::Entry> entries = levelIn("first/");
    for (ZipMaker::Entry& entry : levelIn("second/"))
        entries.push_back(entry);
    int writes = 0;
    // The callback returns 0 to let a step go on or an errno value to make it fail. Writes alone
    // are counted, since the comparison comes before the increment. The fifth falls in the second
    // level, when the first is already complete, so the test covers taking back finished work.
    injectFileFaults(
        [&writes](std::string_view step, std::string_view) { return step == "write" && ++writes == 5 ? ENOSPC : 0; });
    const ImportResult result = importLevels(archive("full.zip", entries));
    // Cleared before the checks, so that nothing after this import meets the fault.
    injectFileFaults({});
    EXPECT_NE(result.failure.find("THE SAVE FOLDER CANNOT BE WRITTEN"), std::string::npos);
    EXPECT_NE(result.failure.find(std::strerror(ENOSPC)), std::string::npos) << result.failure;
    EXPECT_EQ(filesUnder(game.saveFolder()), std::vector<std::string>{}) << "the first level is taken back too";
}

TEST_F(Import, AnImportStoppedHalfwayLeavesNoHalfLevel) {
    std::vector<ZipMaker::Entry> entries;
    for (int i = 0; i < 3; ++i)
        for (ZipMaker::Entry& entry : levelIn("level" + std::to_string(i) + "/"))
            entries.push_back(entry);
    // The worker is held inside the second level's files until the import has been told to stop.
    std::atomic<int> writes = 0;
    // One flag for each direction: held tells the test that the worker has arrived, stopping tells
    // the worker to go on. They are declared outside the block below, so they outlive the import
    // whose callback refers to them.
    std::atomic<bool> held = false, stopping = false;
    injectFileFaults([&](std::string_view step, std::string_view) {
        if (step == "write" && ++writes == 5) {
            held = true;
            while (!stopping)
                std::this_thread::yield();
        }
        return 0;
    });
    {
        LevelImport import(archive("three.zip", entries));
        while (!held)
            std::this_thread::yield();
        // Has to be set before the block ends and destroys the import, because the worker spins
        // until it sees the flag.
        stopping = true;
    }
    injectFileFaults({});
    // Names each folder left over, hidden ones included, rather than just reporting a count.
    for (const std::string& folder : saveFolders())
        ADD_FAILURE() << folder << " was left";
    // A hidden folder that a killed game left is cleared by the next import, and no shelf lists it.
    ASSERT_TRUE(createSaveFolder(".unfinished-1-1"));
    ASSERT_TRUE(writeSaveFile(".unfinished-1-1/level.kst", header));
    EXPECT_EQ(importLevels(archive("one.zip", levelIn(""))).folders, std::vector<std::string>{"ONE"});
    EXPECT_EQ(saveFolders(), std::vector<std::string>{"ONE"});
}

/// Four levels a folder each; the worker of the first import is held inside its first level.
TEST_F(Import, TwoImportsAtOnceWriteOneAfterTheOtherAndLoseNothing) {
    const auto levels = [](const std::string& prefix) {
        std::vector<ZipMaker::Entry> entries;
        for (int i = 0; i < 4; ++i)
            for (ZipMaker::Entry& entry : levelIn(prefix + std::to_string(i) + "/"))
                entries.push_back(entry);
        return entries;
    };
    const std::string first = archive("first.zip", levels("A")), second = archive("second.zip", levels("B"));
    std::atomic<int> writes = 0;
    std::atomic<bool> held = false, going = false;
    injectFileFaults([&](std::string_view step, std::string_view) {
        // The count passes 2 a single time, so the writes after it, those of the second import
        // among them, run through without a stop.
        if (step == "write" && ++writes == 2) {
            held = true;
            while (!going)
                std::this_thread::yield();
        }
        return 0;
    });
    LevelImport one(first);
    while (!held)
        std::this_thread::yield();
    // Started while the first is held, so the two really overlap.
    LevelImport two(second);
    // The second has read its archive by now and, had it not waited, would have cleared the first's folder.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(two.finished()) << "the second waits for the first";
    EXPECT_EQ(two.progress(), 0);
    // The flag comes before take, because a held worker cannot reach the result that take hands
    // over.
    going = true;
    const ImportResult a = one.take(), b = two.take();
    injectFileFaults({});
    EXPECT_EQ(a.failure, "");
    EXPECT_EQ(b.failure, "");
    EXPECT_EQ(a.folders, (std::vector<std::string>{"A0", "A1", "A2", "A3"}));
    EXPECT_EQ(b.folders, (std::vector<std::string>{"B0", "B1", "B2", "B3"}));
    for (const std::vector<std::string>& folders : {a.folders, b.folders})
        for (const std::string& folder : folders)
            EXPECT_EQ(filesUnder(fs::path(game.saveFolder()) / folder),
                      (std::vector<std::string>{"level.kst", "level0.play", "level0.tls"}))
                << folder;
    // Two imports of four levels make eight. A hidden folder would be listed as well and raise the
    // count.
    EXPECT_EQ(saveFolders().size(), 8u) << "and no hidden folder is left";
}

TEST_F(Import, AHiddenFolderIsClearedOnlyOnceNoImportIsWritingIt) {
    ASSERT_TRUE(createSaveFolder(".unfinished-1-1"));
    ASSERT_TRUE(writeSaveFile(".unfinished-1-1/level.kst", header));
    {
        // Another game on the same save area is importing.
        std::string refusal;
        // The lock lasts as long as this object, which is until the end of the block. The cleanup
        // inside the block therefore finds the area in use and leaves the folder, while the one
        // after it removes the folder.
        const std::optional<SaveAreaLock> other = SaveAreaLock::take({}, refusal);
        ASSERT_TRUE(other) << refusal;
        removeLeftoverImports();
        EXPECT_EQ(saveFolders(), std::vector<std::string>{".unfinished-1-1"});
    }
    removeLeftoverImports();
    EXPECT_EQ(saveFolders(), std::vector<std::string>{});
}

/// The same at the start of a game: a folder left by a killed import goes, unless a game is importing there.
TEST(ImportLeftovers, AreClearedWhenAGameStartsUnlessAnImportIsWriting) {
    // This test has no fixture, so it makes a save area of its own, with the process id in the
    // name to keep simultaneous runs apart, and removes it at the end.
    const fs::path area = fs::temp_directory_path() / fmt::format("leftovers-{}", ::getpid());
    fs::create_directories(area / ".unfinished-7-0");
    std::ofstream(area / ".unfinished-7-0/level.kst") << header;
    const int folder = ::open(area.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(folder, 0);
    // A flock lock belongs to the open file description, not to the process. A game started in
    // this same process opens the folder anew and so meets the lock as if another program held it.
    ASSERT_EQ(::flock(folder, LOCK_EX), 0) << "as an import of another game holds it";
    { playtest::Stage game({.saveFolder = area.string()}); }
    EXPECT_TRUE(fs::exists(area / ".unfinished-7-0"));
    ::close(folder);
    { playtest::Stage game({.saveFolder = area.string()}); }
    // Closing the descriptor gave up the lock, so the second start was free to clear the folder.
    EXPECT_FALSE(fs::exists(area / ".unfinished-7-0"));
    fs::remove_all(area);
}

TEST_F(Import, ALevelTakesNoLongerForTheFoldersAlreadyThere) {
    // An import that listed the save area again for each level grew with the square of its count.
    std::vector<ZipMaker::Entry> entries;
    for (int i = 0; i < 100; ++i)
        entries.push_back({"L" + std::to_string(i) + "/level.kst", header});
    // Times the making of the archive together with the import; both runs use the same entries, so
    // that share is alike in both.
    const auto timed = [&](const std::string& name) {
        const auto start = std::chrono::steady_clock::now();
        const ImportResult result = importLevels(archive(name, entries));
        EXPECT_EQ(result.folders.size(), 100u);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    const double alone = timed("alone.zip");
    // The hundred folders of the first run also stay, so the second run has to find another free
    // name for each level as well as cope with the 4,000.
    for (int i = 0; i < 4000; ++i)
        fs::create_directory(fs::path(game.saveFolder()) / fmt::format("OTHER {}", i));
    const double crowded = timed("crowded.zip");
    // The factor and the added 0.05 s leave room for noise: 0.1 s alone allows up to 0.3 s here.
    EXPECT_LT(crowded, 2.5 * alone + 0.05) << alone << " s alone, " << crowded << " s among 4,000 folders";
}

struct Shelf : Import {
    Shelf() {
        game.enter(Room1);
        game.step(25);
    }

    void tapImport() {
        game.pointAt({roomWidth() - 50, 40});
        game.tap(Key::MouseLeft);
    }
    // Gives the field's value as text, so numbers are compared as strings such as "-1". Without a
    // browser the answer is "none", and the comparison fails instead of reading through null.
    std::string field(std::string_view name) const {
        Instance* browser = first(kindOf<obj_levelsList>);
        return browser ? findField(*browser, name)->read().dump() : "none";
    }
    bool importScreenShown() const { return game.drewText("IMPORTING LEVELS"); }
};

/// Four by six pixels of red.
const std::string redPicture{
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x04\x00\x00\x00\x06\x08\x06\x00"
    "\x00\x00\xe4\x39\x3f\x75\x00\x00\x00\x12\x49\x44\x41\x54\x78\x9c\x63\xf8\xaf\xa0\xf0\x1f\x19\x33\xd0\x42\x00"
    "\x00\xb9\x6c\x35\xd1\xa5\x46\xc3\xb6\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    75};

TEST_F(Import, ALevelsPictureIsItsIconUnlessItIsNoPictureOrTooLarge) {
    std::string huge = redPicture;
    huge[18] = '\x7f'; // claims to be millions of pixels wide
    const struct {
        std::string folder, picture;
        bool shown;
    } cases[] = {{"RED", redPicture, true}, {"TEXT", "just words", false}, {"HUGE", huge, false}};
    for (const auto& c : cases) {
        ASSERT_TRUE(createSaveFolder(c.folder));
        writeSaveFile(c.folder + "/level.png", c.picture);
        const Sprite icon = loadSavePicture(c.folder + "/level.png");
        // A picture that cannot be used gives an empty sprite, which converts to false; the
        // missing file at the end is answered in the same way.
        EXPECT_EQ(static_cast<bool>(icon), c.shown) << c.folder;
        if (icon) {
            EXPECT_EQ(spriteInfo(icon).width, 4);
            EXPECT_EQ(spriteInfo(icon).height, 6);
            EXPECT_EQ(spriteInfo(icon).origin, (Point{0, 0}));
        }
    }
    EXPECT_FALSE(loadSavePicture("NOWHERE/level.png"));
}

/// Where the pictures from the save area were drawn, in the room. The view is drawn onto a frame three times as wide
/// as the level view's 480 pixels, whatever its own width.
Box drawnPictures(const DrawList& picture) {
    // Frame pixels for one unit of the room. With a frame of 480 * 3 = 1440 pixels, a view 960
    // wide gives 1.5 and one 480 wide gives 3.
    const double pixels = 480.0 * frameScale / view.width;
    // Starts inside out, so the first vertex sets all four sides. If no picture was drawn it stays
    // that way, with a width of -2e9 that no expected size matches.
    Box box{1e9, 1e9, -1e9, -1e9};
    for (const DrawBatch& batch : picture.batches) {
        // A negative page has no entry in the atlas list, so it is ruled out before the lookup. Of
        // the rest, pages marked outside hold the pictures that came from the save area.
        if (batch.page < 0 || !atlasPages()[batch.page].outside)
            continue;
        for (int i = batch.firstVertex; i < batch.firstVertex + batch.vertexCount; ++i) {
            // Undoes the view: dividing by the scale gives the place within the view, and adding
            // the view's corner gives the place in the room.
            const Point at = Point{picture.vertices[i].x / pixels + view.x, picture.vertices[i].y / pixels + view.y};
            box = {std::min(box.left, at.x), std::min(box.top, at.y), std::max(box.right, at.x),
                   std::max(box.bottom, at.y)};
        }
    }
    return box;
}

TEST_F(Shelf, ALargeIconIsDrawnWithinTheBoxOfAnIconAndASmallOneAsItIs) {
    // PNG keeps the width in bytes 16 to 19 and the height in 20 to 23, highest byte first, so 2
    // followed by 0 reads as 2 * 256 = 512.
    std::string large = redPicture; // claims 512 x 512 pixels
    large[18] = '\x02';
    large[19] = '\0';
    large[22] = '\x02';
    large[23] = '\0';
    const SpriteInfo& box = spriteInfo(sprBox);
    // Icons are drawn at 2.3 times their size, so the small one covers 9.2 by 13.8. The large one
    // is held to the width of the box at that same scale, and stays square.
    const struct {
        std::string picture;
        double width, height; ///< As drawn, in the room.
    } cases[] = {
        {large, box.width * 2.3, box.width * 2.3},
        {redPicture, 4 * 2.3, 6 * 2.3},
    };
    keepGeometry(true);
    for (const auto& c : cases) {
        // The distance from the start of the array is the case's number, giving ICON0 and ICON1.
        const std::string folder = "ICON" + std::to_string(&c - cases);
        ASSERT_TRUE(createSaveFolder(folder));
        writeSaveFile(folder + "/level.kst", header);
        writeSaveFile(folder + "/level.png", c.picture);
        // A new shelf, which reads the save area again.
        for (Instance& shelf : all(kindOf<obj_levelsList>))
            shelf.destroy();
        game.enter(Room1);
        game.step(2);
        const Box drawn = drawnPictures(game.lastFrame().picture);
        EXPECT_NEAR(drawn.width(), c.width, 0.5) << c.width;
        EXPECT_NEAR(drawn.height(), c.height, 0.5) << c.height;
        EXPECT_NEAR(drawn.left, 100, 0.5);
        EXPECT_NEAR(drawn.top, 100, 0.5);
        // The level goes before the next round, so each icon is drawn in the first place of the
        // shelf, with its corner at 100, 100.
        deleteSaveFolder(folder);
    }
}

TEST_F(Shelf, APickedArchiveIsImportedAndShownOnANewShelf) {
    EXPECT_TRUE(game.drewText("NO LEVELS YET"));
    // The pick has to be waiting before the button is tapped, since the tap is what asks for a
    // file.
    game.answerNextFilePick(archive("docks.zip", levelIn("")));
    tapImport();
    ASSERT_TRUE(game.stepUntil([&] { return game.drewText("DOCKS"); }, 30));
    EXPECT_TRUE(game.drewText("by SAL"));
    // The new shelf replaces the old one rather than joining it.
    EXPECT_EQ(count<obj_levelsList>(), 1);
    EXPECT_EQ(field("mew"), "-1");
}

TEST_F(Shelf, AFailedImportIsToldAndChoosingNothingGoesBack) {
    game.answerNextFilePick(archive("holiday.zip", {{"beach.png", "png"}}));
    tapImport();
    ASSERT_TRUE(game.stepUntil([&] { return game.drewText("NO LEVEL FOUND"); }, 30));
    game.step(2);
    // A click takes the message away, and the import screen must not come back behind it.
    game.tap(Key::MouseLeft);
    game.step(2);
    EXPECT_FALSE(game.drewText("NO LEVEL FOUND"));
    EXPECT_FALSE(importScreenShown());

    game.answerNextFilePick("");
    tapImport();
    game.step(10);
    EXPECT_FALSE(importScreenShown()) << "nothing was chosen";
}

TEST_F(Shelf, TheImportScreenWaitsForThePickUntilItIsLeft) {
    // No pick has been prepared, so the request stays open and the screen keeps waiting.
    tapImport();
    game.step(40);
    EXPECT_TRUE(importScreenShown());
    EXPECT_TRUE(game.drewText("CLICK FEW TIMES IF NOTHING HAPPENING"));
    game.pointAt({60, 20});
    game.tap(Key::MouseLeft);
    game.step(2);
    EXPECT_FALSE(importScreenShown());
    EXPECT_TRUE(inRoom(Room1));
}

TEST_F(Shelf, EscapeLeavesTheShelfAndStopsWaitingForAPick) {
    tapImport();
    game.step(5);
    EXPECT_TRUE(importScreenShown());
    // The first Escape leaves the import screen and stays in the room; the second leaves the shelf
    // for the title.
    game.tap(Key::Escape);
    game.step(2);
    EXPECT_FALSE(importScreenShown());
    EXPECT_TRUE(inRoom(Room1));
    game.tap(Key::Escape);
    ASSERT_TRUE(game.until(rmTitle, 10));
    game.step(2);
    EXPECT_FALSE(global.editor);
}

TEST_F(Shelf, WithoutAFileChooserTheShelfSaysSoAndOffersTheDrop) {
    tapImport();
    game.step(3);
    feed::noFileChooser();
    game.step(10);
    EXPECT_FALSE(importScreenShown());
    EXPECT_TRUE(game.drewText("NO FILE CHOOSER"));
    EXPECT_TRUE(game.drewText("DROP A ZIP ARCHIVE ON THE WINDOW"));
    // The drop is then taken as a pick.
    feed::pickedFile(archive("docks.zip", levelIn("")));
    // The dropped file is already waiting when this click dismisses the message.
    game.tap(Key::MouseLeft);
    game.step(2);
    waitForImport();
    ASSERT_TRUE(game.stepUntil([&] { return game.drewText("by SAL"); }, 30));
}

TEST_F(Shelf, ARefusalShowsTheMarksOfANameAndKeepsToItsBox) {
    // A # in a name must reach the screen with a backslash before it. The second name is made of
    // wide letters and must be shortened, or its line would break the limit of 600 checked for
    // each text drawn.
    const struct {
        std::string entry, shown;
    } cases[] = {
        {"#one#two#/../level.kst", "\\#one\\#two\\#"},
        {std::string(60000, 'W') + "/../level.kst", "..."},
    };
    for (const auto& c : cases) {
        game.answerNextFilePick(archive("marks.zip", {{c.entry, header}}));
        tapImport();
        ASSERT_TRUE(game.stepUntil([&] { return game.drewText("CAN'T IMPORT"); }, 30)) << c.shown;
        EXPECT_TRUE(game.drewText(c.shown)) << c.shown;
        for (const DrawnText& text : game.lastFrame().picture.texts)
            EXPECT_LE(text.box.width(), 600) << text.text.substr(0, 80);
        game.tap(Key::MouseLeft);
        game.step(2);
    }
}

TEST_F(Shelf, TheImportRunsBesideTheGameWithABarThatFills) {
    std::vector<ZipMaker::Entry> entries;
    for (int i = 0; i < 4; ++i)
        for (ZipMaker::Entry& entry : levelIn("level" + std::to_string(i) + "/"))
            entries.push_back(entry);
    // The worker is held inside the third level until the shelf has been seen drawing on; the stage does not wait.
    game.settleEachFrame({});
    std::atomic<int> writes = 0;
    std::atomic<bool> held = false, going = false;
    // Used as a scope guard: the deleter also runs when a failed assertion returns early. It frees
    // the worker first, since one still spinning could not be stopped, and removes the callback
    // last. The address of going is there because a unique_ptr holding null would not call its
    // deleter.
    const std::unique_ptr<void, std::function<void(void*)>> letGo(&going, [&](void*) {
        going = true;
        stopImports();
        injectFileFaults({});
    });
    injectFileFaults([&](std::string_view step, std::string_view) {
        // Two levels take six writes, so the seventh is the first file of the third level, and the
        // bar stands at 2 of 4.
        if (step == "write" && ++writes == 7) {
            held = true;
            while (!going)
                std::this_thread::yield();
        }
        return 0;
    });
    game.answerNextFilePick(archive("four.zip", entries));
    tapImport();
    // Frames go on while the worker, in its own time, reaches the hold.
    ASSERT_TRUE(game.stepUntil(
        [&] {
            // A pause of a millisecond for each of up to 5000 steps gives the worker at least five
            // seconds to arrive.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return held.load();
        },
        5000));
    game.step(30);
    EXPECT_TRUE(importScreenShown());
    EXPECT_TRUE(game.drewText("50%")) << "two of four levels are written";
    // The hint belongs to the wait for a pick, and the file has been picked by now.
    EXPECT_FALSE(game.drewText("CLICK FEW TIMES IF NOTHING HAPPENING"));
    going = true;
    waitForImport();
    injectFileFaults({});
    game.step(2);
    EXPECT_FALSE(importScreenShown());
    // The shelf shows the name from the header, which is the same for all four levels.
    EXPECT_TRUE(game.drewText("DOCKS"));
    EXPECT_EQ(saveFolders().size(), 4u);
}

} // namespace
} // namespace palmora
