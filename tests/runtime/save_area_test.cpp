/*
 * Checks that files saved as a group are replaced together or not at all, and that damaged or odd
 * files in the save folder are refused with a log line. The replacement tests install a fault
 * hook, which the file code asks at each named step, then make it return an error or throw, and
 * read the group back once the hook is gone. Contents name both their file and their generation,
 * so a mixed group shows up in the comparison. Further tests cover links, oversized files, and the
 * reading of ini files.
 */
#include "runtime/files.hpp"
#include "runtime/toy_game.hpp"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>

namespace palmora {
namespace {

namespace fs = std::filesystem;

struct SaveArea : RuntimeTest {
    // The fault hook is set outside the fixture and may refer to a test's local variables. An
    // ASSERT that returns early would leave it installed, so it is removed here as well.
    ~SaveArea() override { injectFileFaults({}); }

    std::string path(std::string_view name) const { return game.saveFolder() + "/" + std::string(name); }

    /// Whatever the folder holds besides the slot.
    std::vector<std::string> leftovers() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(game.saveFolder()))
            if (const std::string name = entry.path().filename().string(); name != "slot")
                names.push_back(name);
        // A directory iterator promises no order, and the tests compare whole lists.
        std::ranges::sort(names);
        return names;
    }
};

// The first name matters: the note that a replacement is under way is named after it,
// slot.replacing, and without that file the whole group counts as missing.
const std::vector<std::string> groupNames = {"slot", "things.json", "values.json"};

std::vector<SaveFile> group(const std::string& generation) {
    std::vector<SaveFile> files;
    for (const std::string& name : groupNames)
        files.push_back({name, name + " of " + generation});
    return files;
}

// Wrapped in optionals to match what readSaveFiles returns, where an empty one is a missing file.
std::vector<std::optional<std::string>> contentsOf(const std::string& generation) {
    std::vector<std::optional<std::string>> contents;
    for (const SaveFile& file : group(generation))
        contents.emplace_back(file.contents);
    return contents;
}

// Thrown by a fault hook to leave writeSaveFiles in the middle of a step, with no error code for
// it to handle.
struct Interrupted {};

/// Every step of a replacement that can fail: writing each new file, keeping each old one, putting each new one in
/// place, and ending the replacement; with the line that a failure logs.
struct Step {
    const char* step;
    const char* name;
    const char* logged;
};
// The name is what the hook is given, which is not always what the log names: keeping slot is
// reported as slot, but its failure is logged as slot.old.
constexpr Step steps[] = {
    {"write", "slot.new", "cannot write slot.new in"},
    {"write", "things.json.new", "cannot write things.json.new in"},
    {"write", "values.json.new", "cannot write values.json.new in"},
    {"keep", "slot", "cannot write slot.old in"},
    {"keep", "things.json", "cannot write things.json.old in"},
    {"keep", "values.json", "cannot write values.json.old in"},
    {"write", "slot.replacing", "cannot write slot.replacing in"},
    {"rename", "slot", "cannot write slot in"},
    {"rename", "things.json", "cannot write things.json in"},
    {"rename", "values.json", "cannot write values.json in"},
    {"commit", "slot.replacing", "cannot remove slot.replacing in"},
};

TEST_F(SaveArea, FilesWrittenTogetherAreReplacedWholeOrNotAtAllWhateverStepFailsOrIsCutShort) {
    for (const bool cutShort : {false, true}) {
        // Eleven steps, each once with an error and once cut short, make 22 cases, and each starts
        // from a complete old group.
        for (const Step& failing : steps) {
            const std::string where = std::string(failing.step) + " " + failing.name + (cutShort ? " cut" : "");
            ASSERT_TRUE(writeSaveFiles(group("old"))) << where;
            // Without this, a step that is never reported under its listed name would go untested
            // unnoticed in the later checks.
            bool reached = false;
            injectFileFaults([&](std::string_view step, std::string_view name) {
                // Zero lets a step go on, and an errno value makes it fail.
                if (step != failing.step || name != failing.name)
                    return 0;
                reached = true;
                if (cutShort)
                    throw Interrupted{};
                return EIO;
            });
            if (cutShort) {
                EXPECT_THROW(writeSaveFiles(group("new")), Interrupted) << where;
            } else {
                EXPECT_FALSE(writeSaveFiles(group("new"))) << where;
            }
            injectFileFaults({});
            EXPECT_TRUE(reached) << where;
            // This holds even for the last step: the new files are all in place by then, but while
            // slot.replacing is still there the old generation counts.
            EXPECT_EQ(readSaveFiles(groupNames), contentsOf("old")) << where;
            if (!cutShort) {
                EXPECT_TRUE(game.logged(failing.logged)) << where;
            }

            // The same write must now succeed over whatever the failure left, and clear it away:
            // no .new, .old or .replacing file may remain.
            ASSERT_TRUE(writeSaveFiles(group("new"))) << where;
            EXPECT_EQ(readSaveFiles(groupNames), contentsOf("new")) << where;
            EXPECT_EQ(leftovers(), (std::vector<std::string>{"things.json", "values.json"})) << where;
        }
    }
}

TEST_F(SaveArea, AGroupWhoseFirstFileIsDeletedStaysMissingThoughItsReplacementWasCutShort) {
    ASSERT_TRUE(writeSaveFiles(group("old")));
    injectFileFaults([](std::string_view step, std::string_view name) {
        // Stopping at the last file to be renamed leaves the group half replaced, with old copies
        // from which slot could be brought back.
        if (step == "rename" && name == "values.json")
            throw Interrupted{};
        return 0;
    });
    EXPECT_THROW(writeSaveFiles(group("new")), Interrupted);
    injectFileFaults({});
    // Deleting has to win over that recovery, or a deleted save would return with the next read.
    deleteSaveFile("slot");
    EXPECT_FALSE(readSaveFiles(groupNames).front());
    ASSERT_TRUE(writeSaveFiles(group("new")));
    EXPECT_EQ(readSaveFiles(groupNames), contentsOf("new"));
}

TEST_F(SaveArea, AFirstGroupCutShortReadsAsMissing) {
    injectFileFaults([](std::string_view step, std::string_view) {
        if (step == "rename")
            throw Interrupted{};
        return 0;
    });
    EXPECT_THROW(writeSaveFiles(group("first")), Interrupted);
    injectFileFaults({});
    // There is no older generation to go back to, so a vector of three empty optionals is expected
    // rather than part of the new group.
    EXPECT_EQ(readSaveFiles(groupNames), std::vector<std::optional<std::string>>(3));
    EXPECT_TRUE(game.logged("slot was cut short"));
}

TEST_F(SaveArea, ANoteThatIsNoFileIsSetAsideAndTheGroupGoesOn) {
    const struct {
        std::string what;
        // Opening a pipe to read it would wait for a writer, so its type has to be found out
        // first. The folder has something inside, so it cannot be removed like an empty one.
        void (*make)(const std::string& path);
    } cases[] = {
        {"a pipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
        {"a folder", [](const std::string& path) { fs::create_directories(path + "/inside"); }},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(writeSaveFiles(group("old"))) << c.what;
        c.make(path("slot.replacing"));
        EXPECT_EQ(readSaveFiles(groupNames), contentsOf("old")) << c.what;
        EXPECT_TRUE(game.logged("slot.replacing is not a file that a replacement wrote, so it is set aside as "
                                "slot.replacing.aside"))
            << c.what;
        // The first one set aside still has its name, so the second needs another, aside2. This
        // time it is the write that meets it, not a read.
        c.make(path("slot.replacing"));
        EXPECT_TRUE(writeSaveFiles(group("new"))) << c.what;
        EXPECT_EQ(readSaveFiles(groupNames), contentsOf("new")) << c.what;
        EXPECT_TRUE(fs::exists(path("slot.replacing.aside2")))
            << c.what << ": the second is set aside beside the first";
        // Both names must be free again before the next case, which expects the same two.
        fs::remove_all(path("slot.replacing.aside"));
        fs::remove_all(path("slot.replacing.aside2"));
    }
}

TEST_F(SaveArea, NoWriteFollowsALinkOrAFileSharedWithAnotherName) {
    const std::string outside = game.saveFolder() + "-outside";
    { std::ofstream(outside) << "precious"; }
    // The names that writing goes through on its way, and the log. Opening one of these links for
    // writing would change the file outside.
    const std::vector<std::string> temporary = {"vol.ini.new", "slot.new",       "things.json.new", "values.json.new",
                                                "slot.old",    "slot.replacing", "debug.log"};
    for (const std::string& name : temporary)
        fs::create_symlink(outside, path(name));
    // A hard link is no symlink and looks like an ordinary file, but truncating it in place would
    // change the outside file too.
    fs::create_hard_link(outside, path("things.json.old"));

    ASSERT_TRUE(writeSaveFile("vol.ini", "[AUDIO]\n"));
    ASSERT_TRUE(writeSaveFiles(group("old")));
    // This second write has files to keep, so it also goes through the .old names.
    ASSERT_TRUE(writeSaveFiles(group("new")));
    std::FILE* log = createFreshFile(path("debug.log"));
    ASSERT_TRUE(log);
    std::fputs("a line", log);
    std::fclose(log);

    std::ifstream kept(outside);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "precious");
    EXPECT_FALSE(fs::is_symlink(path("debug.log")));
    EXPECT_EQ(readSaveFile("debug.log"), "a line");
    EXPECT_EQ(readSaveFiles(groupNames), contentsOf("new"));
    fs::remove(outside);
}

TEST_F(SaveArea, EveryRefusedFileIsLoggedByNameWithTheReason) {
    // The stream creates the file, which resize_file needs to exist. 64 << 20 is 67108864, so one
    // more byte gives the 67108865 in the log line.
    fs::resize_file((std::ofstream(path("huge")), path("huge")), (64 << 20) + 1);
    EXPECT_FALSE(readSaveFile("huge"));
    EXPECT_TRUE(game.logged("huge is not used: it is 67108865 bytes long"));

    writeSaveFile("vol.ini", "[AUDIO]\nSFX=loud\nMVOL=0.25\n");
    const IniFile ini("vol.ini");
    EXPECT_EQ(ini.number("AUDIO", "SFX", 0.5), 0.5);
    EXPECT_EQ(ini.number("AUDIO", "MVOL", 0.5), 0.25);
    EXPECT_EQ(ini.number("AUDIO", "ABSENT", 0.5), 0.5);
    EXPECT_TRUE(game.logged("vol.ini is not used: AUDIO SFX is not a number"));
    EXPECT_FALSE(game.logged("MVOL")) << "only what is refused";
    EXPECT_FALSE(game.logged("ABSENT")) << "a missing key is no damage";
}

TEST_F(SaveArea, KeysBeforeAnySectionHeaderAreLoggedAsNotUsed) {
    const IniFile ini("vol.ini", "; a comment\nSFX=0.25\nMVOL=0.5\n[AUDIO]\nMVOL=0.75\n");
    EXPECT_EQ(ini.number("AUDIO", "SFX", 0.5), 0.5);
    EXPECT_EQ(ini.number("AUDIO", "MVOL", 0.5), 0.75);
    EXPECT_TRUE(ini.refusedAny());
    EXPECT_TRUE(game.logged("vol.ini line 2 is not used: it comes before any section header, \"SFX=0.25\""));
    EXPECT_TRUE(game.logged("vol.ini: 2 lines in all are not used"));
}

TEST_F(SaveArea, AnIniFileIsReadThroughOnceHoweverManyKeysAreTaken) {
    std::string text = "[AUDIO]\nSFX=0.25\n";
    for (int section = 0; text.size() < (4 << 20); ++section)
        text += "[S" + std::to_string(section) + "]\nkey=a value that nothing reads\n";
    writeSaveFile("vol.ini", text);

    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const IniFile ini("vol.ini");
    // Taking one key inside the timed span counts the parsing in once, even if it is put off until
    // the first lookup.
    ASSERT_EQ(ini.number("AUDIO", "SFX", 1), 0.25);
    const Clock::duration once = Clock::now() - start;
    for (int key = 0; key < 50; ++key)
        ASSERT_EQ(ini.text("S7", "key", ""), "a value that nothing reads");
    // The total includes the first reading. Reading the file again for each key would come to
    // about 51 times once, so a limit of 5 leaves ample room for an uneven clock.
    EXPECT_LT(Clock::now() - start, 5 * once) << "fifty keys cost as much as fifty readings of the file";
}

} // namespace
} // namespace palmora
