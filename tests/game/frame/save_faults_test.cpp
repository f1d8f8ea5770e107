#include "frame/checkpoint.hpp"
#include "frame/globals.hpp"
#include "frame/settings.hpp"
#include "frame/sound.hpp"
#include "frame/touch_layout.hpp"
#include "game/frame/frame_test.hpp"
#include "runtime/files.hpp"

#include <cerrno>

namespace palmora {
namespace {

struct SaveFaults : FrameTest {
    ~SaveFaults() override { injectFileFaults({}); }
};

struct Interrupted {};

/// Fails, or cuts short, the step of the save area that puts this file in place.
void breakRenameOf(std::string file, bool cutShort) {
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
        EXPECT_EQ(global.done_rooms, 0) << file;
        EXPECT_TRUE(game.logged(std::string(file) + " is not used")) << file;
    }
    EXPECT_TRUE(game.logged("starts again from its own"));
}

TEST_F(SaveFaults, ADamagedSettingsLayoutOrSongNoteIsLoggedByName) {
    struct Damage {
        const char* file;
        const char* contents;
        void (*read)();
        const char* logged;
    };
    const Damage damages[] = {
        {"vol.ini", "[AUDIO]\nSFX=loud\n", loadSettings, "vol.ini is not used: AUDIO SFX is not a number"},
        {"mobile_config.json", "{\"stickl\":", [] { TouchLayout::load(); },
         "mobile_config.json is not used: it is not whole JSON"},
        {"mobile_config.json", "{}", [] { TouchLayout::load(); },
         "mobile_config.json is not used: the control \"stickl\" is missing"},
        {"restartmusic", "musNoSuchSong\n", scrRestartMusic, "restartmusic is not used: its first line names no song"},
    };
    for (const Damage& damage : damages) {
        ASSERT_TRUE(writeSaveFile(damage.file, damage.contents));
        damage.read();
        EXPECT_TRUE(game.logged(damage.logged)) << damage.file;
    }
    EXPECT_EQ(global.sfx_vol, 0.5);
}

} // namespace
} // namespace palmora
