/*
 * Breaks saves and damages files on purpose, then checks what the game falls back to and what it
 * logs. Faults go in through a hook that is asked at each step of a file write, while damaged
 * contents are written straight into the save area. A checkpoint whose replacement fails must
 * leave the older one loadable, a bad floor slot gives way to the level slot, and bad settings,
 * layout or song notes are named in the log.
 */
#include "frame/checkpoint.hpp"
#include "frame/globals.hpp"
#include "frame/settings.hpp"
#include "frame/sound.hpp"
#include "frame/touch_layout.hpp"
#include "game/frame/frame_test.hpp"
#include "runtime/files.hpp"

#include <algorithm>
#include <cerrno>

namespace palmora {
namespace {

struct SaveFaults : FrameTest {
    // The hook outlives the test that set it, and a failed ASSERT can leave a test before it
    // clears the hook itself.
    ~SaveFaults() override { injectFileFaults({}); }
};

// Thrown out of the middle of a save to end it there, as if the game had stopped. A type of its
// own keeps EXPECT_THROW from accepting some other exception.
struct Interrupted {};

const std::string settingsDamaged = "The settings file is damaged.#What could not be read is back to its default.";

/// Fails, or cuts short, the step of the save area that puts this file in place.
void breakRenameOf(std::string file, bool cutShort) {
    // The hook runs after this function has returned, so it owns its copy of the name. Returning 0
    // lets a step go ahead and an errno value makes it fail; the throw also keeps the later files
    // of the same save from being touched.
    injectFileFaults([file = std::move(file), cutShort](std::string_view step, std::string_view name) {
        if (step != "rename" || name != file)
            return 0;
        if (cutShort)
            throw Interrupted{};
        return EIO;
    });
}

TEST_F(SaveFaults, ACheckpointThatCannotBeReplacedWholeLeavesTheOlderOneToLoad) {
    struct Slot {
        std::string_view slot;
        std::vector<std::string> files;
    };
    const Slot slots[] = {
        {floorSlot, {"tempsave", "instances1.json", "globals1.json"}},
        {levelSlot, {"restart", "instances.json", "globals.json"}},
    };
    enterFloor(rmLevelTest, {cop()});
    for (const auto& [slot, files] : slots) {
        for (const std::string& file : files) {
            // Three files, two slots and two ways to fail make 12 rounds, each starting from a
            // good save.
            for (const bool cutShort : {false, true}) {
                const std::string where = file + (cutShort ? " cut short" : " failed");
                custom_game_save(slot);
                const int savedTime = global.leveltime;
                game.step(30);
                breakRenameOf(file, cutShort);
                if (cutShort) {
                    EXPECT_THROW(custom_game_save(slot), Interrupted) << where;
                } else {
                    custom_game_save(slot);
                }
                injectFileFaults({});

                // Makes three outcomes distinct: savedTime means the older checkpoint was loaded,
                // a slightly later time the broken save, and 1000 more that nothing was restored.
                global.leveltime = savedTime + 1000;
                ASSERT_TRUE(custom_game_load(slot)) << where;
                EXPECT_EQ(global.leveltime, savedTime) << where;
                game.step(10);
            }
        }
    }
    EXPECT_TRUE(game.logged("tempsave was cut short while being replaced"));
    EXPECT_TRUE(game.logged("cannot write globals.json in"));
}

TEST_F(SaveFaults, ADamagedFloorCheckpointRestartsTheLevelFromItsOwn) {
    const std::pair<const char*, const char*> damages[] = {
        {"tempsave", "7\n"},
        {"instances1.json", R"({"5":{"object_index":"objCop","x":1)"},
        {"globals1.json", "[]"},
    };
    for (const auto& [file, contents] : damages) {
        enterFloor(rmLevelTest, {cop()});
        custom_game_save(levelSlot);
        global.myscore = 0;
        game.step(5);
        // The score tells which state comes back: 0 is the level's checkpoint, 100 the floor's,
        // 500 the live game with nothing loaded.
        global.myscore = 100;
        scrSaveFloor();
        global.myscore = 500;
        global.done_rooms = 1;
        writeSaveFile(file, contents);

        dieAndPressR();
        game.step(10);
        EXPECT_EQ(currentRoom(), rmLevelTest) << file;
        EXPECT_TRUE(scrMovingPlayerExists()) << file;
        EXPECT_EQ(global.myscore, 0) << file;
        // Loading a floor leaves this count alone, but a restart of the level sets it back.
        EXPECT_EQ(global.done_rooms, 0) << file;
        EXPECT_TRUE(game.logged(std::string(file) + " is not used")) << file;
    }
    EXPECT_TRUE(game.logged("starts again from its own"));
}

TEST_F(SaveFaults, ADamagedSettingsLayoutOrSongNoteIsLoggedByName) {
    struct Damage {
        const char* file;
        // Carries its length, so the row with zero bytes, written with the sv suffix, is not cut
        // at the first of them.
        std::string_view contents;
        void (*read)();
        const char* logged;
    };
    using namespace std::string_view_literals;
    // In the row with two lines not used, the cut-off header also costs the key beneath it, which
    // then has no section. A number out of range is brought to the nearest limit, so 1e308 gives
    // 1, while text gives the default.
    const Damage damages[] = {
        {"vol.ini", "\x9c\xe1\x07\xfe\x13[\x88=\n\xc3", loadSettings,
         "vol.ini line 1 is not used: it holds bytes that are not text"},
        {"vol.ini", "[AUDIO]\n\0\0\0\0SFX=0.2\n"sv, loadSettings,
         "vol.ini line 2 is not used: it holds bytes that are not text"},
        {"vol.ini", "volume: loud\nlanguage: English\n", loadSettings,
         "vol.ini line 1 is not used: it is neither a section nor a key, \"volume: loud\""},
        {"vol.ini", "[LANG]\nCURRENT=English\n[AUD", loadSettings,
         "vol.ini line 3 is not used: its section header is cut off, \"[AUD\""},
        {"vol.ini", "[AUD\nSFX=0.2\n", loadSettings, "vol.ini: 2 lines in all are not used"},
        {"vol.ini", "[AUDIO]\nSFX=1e308\n", loadSettings,
         "vol.ini is not used: AUDIO SFX is 1e+308, outside 0 to 1, so 1 stands in for it"},
        {"vol.ini", "[AUDIO]\nSFX=loud\n", loadSettings, "vol.ini is not used: AUDIO SFX is not a number"},
        {"mobile_config.json", "{\"stickl\":", [] { TouchLayout::load(); },
         "mobile_config.json is not used: it is not whole JSON"},
        {"mobile_config.json", "{}", [] { TouchLayout::load(); },
         "mobile_config.json is not used: the control \"stickl\" is missing"},
        {"restartmusic", "musNoSuchSong\n", scrRestartMusic, "restartmusic is not used: its first line names no song"},
    };
    for (const Damage& damage : damages) {
        ASSERT_TRUE(writeSaveFile(damage.file, std::string(damage.contents)));
        damage.read();
        EXPECT_TRUE(game.logged(damage.logged)) << damage.logged;
        if (damage.file == std::string_view("vol.ini")) {
            EXPECT_TRUE(std::ranges::count(shownMessages(), settingsDamaged)) << damage.logged << ": and on screen";
        }
    }
    // The last settings row has no usable number and the row before it left 1, so 0.5 shows that
    // the default was put back and not the old value kept.
    EXPECT_EQ(global.sfx_vol, 0.5);
}

} // namespace
} // namespace palmora
