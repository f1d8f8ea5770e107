/*
 * Covers what the game reads before and between levels: the boot room, a restart, the settings
 * file, the language table, the asset order, the touch layout and the music volume. The file tests
 * write their input into the save area or build it byte by byte, load it, and check which values
 * were kept and which fell back to defaults. The small builders at the top exist so that one field
 * at a time can be spoiled.
 */
#include "assets/songs.hpp"
#include "frame/localisation.hpp"
#include "frame/settings.hpp"
#include "frame/sound.hpp"
#include "game/frame/frame_test.hpp"
#include "runtime/files.hpp"
#include "runtime/system.hpp"

#include <algorithm>

namespace palmora {
namespace {

using namespace std::string_literals;
using Startup = FrameTest;

// Writes the lowest byte first, so 7 becomes the bytes 7, 0, 0, 0, independent of the byte order
// of the machine running the test.
std::string u32(std::uint32_t value) {
    return {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
}

// Lays out one language: a number, the name's length and text, a zero, the entry count, then
// entries + 1 four-byte words and the strings. Two entries give 12 filler bytes. Filled with 'x',
// the words would be useless as offsets, so decoding succeeds only if the strings are split at
// their zeros.
std::string block(const std::string& name, int entries, const std::string& strings) {
    return u32(7) + u32(name.size()) + name + u32(0) + u32(entries) + std::string(4 * (entries + 1), 'x') + strings;
}

// Places all controls at 9, 9, so a loaded layout can be told from the default one. shotScale goes
// in as raw JSON and may be a quoted string. Each control is followed by a comma, so ending must
// supply one more member or the text is not valid JSON.
std::string layoutWith(const std::string& shotScale, const std::string& ending) {
    std::string text = "{";
    for (const TouchLayout::Control& control : TouchLayout::default_config().controls)
        text += '"' + control.key + R"(":{"sprite":")" + control.sprite + R"(","xx":9,"yy":9,"yscale":1,"xscale":)" +
                (control.key == "shot" ? shotScale : "1") + "},";
    return text + ending + "}";
}

TEST_F(Startup, BootRoomLeadsToTheTitleAfterFiveSeconds) {
    // Stops two steps short of five seconds, where the boot room must still be showing; the next
    // four steps have to reach the title.
    game.step(5 * stepsPerSecond - 2);
    EXPECT_EQ(currentRoom(), Room186);
    EXPECT_TRUE(game.until(rmTitle, 4));
    EXPECT_EQ(count<obj_mobilecontroller>(), 1);
}

TEST_F(Startup, ARestartResetsTheLevelButKeepsSettingsAndTheMouse) {
    enterFloor();
    game.pointAt({5, 5});
    game.step(10 * stepsPerSecond);
    global.mvol = 0.8;
    global.done = true;
    global.rooms_quote = 3;
    game.tap(Key::F2);
    game.step();

    EXPECT_EQ(currentRoom(), Room186);
    EXPECT_FALSE(global.done);
    // The quota of 3 and the done flag belong to the level and are reset, while the volume set
    // above survives the same restart.
    EXPECT_EQ(global.rooms_quote, -1);
    EXPECT_EQ(global.mvol, 0.8);
    EXPECT_FALSE(global.xbox);
    EXPECT_TRUE(shownMessages().empty());
}

TEST_F(Startup, BadSettingsGiveSoundOnes) {
    // In row order: plain and quoted numbers are both read; 7 and -3 are clamped to 1 and 0; nan
    // and words fall back to 0.5; a broken section header leaves the defaults. "String IDs" is the
    // name of a block in the language table, yet it is refused as a language.
    const struct {
        const char* file;
        double effects, music;
    } cases[] = {
        {"[AUDIO]\nSFX=0.2\nMVOL=\"0.9\"\n", 0.2, 0.9},
        {"[AUDIO]\nSFX=7\nMVOL=-3\n[LANG]\nCURRENT=Klingon\n", 1, 0},
        {"[AUDIO]\nSFX=nan\nMVOL=loud\n[LANG]\nCURRENT=String IDs\n", 0.5, 0.5},
        {"[AUD\xff\x01", 0.5, 0.5},
    };
    for (const auto& [file, effects, music] : cases) {
        writeSaveFile("vol.ini", file);
        loadSettings();
        EXPECT_EQ(global.sfx_vol, effects) << file;
        EXPECT_EQ(global.mvol, music) << file;
        EXPECT_EQ(global.current_lang, "English") << file;
        EXPECT_NE(localised(20), "");
    }
    // One below the first index and one past the last: both give an empty string and not a read
    // outside the table.
    EXPECT_EQ(localised(-1), "");
    EXPECT_EQ(localised(static_cast<int>(global.localiz.size())), "");
}

TEST_F(Startup, ASettingsFileFarLargerThanTheGameWritesIsRefusedAndOnlyTheGamesKeysAreWrittenBack) {
    std::string huge = "[AUDIO]\nSFX=0.2\nMVOL=0.3\n[JUNK]\n";
    // Stops at the first size above the limit, so the file is too long by no more than its last
    // line.
    for (int key = 0; huge.size() <= largestSettingsFile; ++key)
        huge += "k" + std::to_string(key) + "=junk\n";
    // The small file goes first, so neither the log line nor the message has been produced yet
    // when their absence is checked.
    for (const bool tooLarge : {false, true}) {
        writeSaveFile("vol.ini", tooLarge ? huge : "[AUDIO]\nSFX=0.2\nMVOL=0.3\n[JUNK]\nk0=junk\n");
        loadSettings();
        // The two audio lines are intact at the top of both files. The large one is refused as a
        // whole, not read up to the limit.
        EXPECT_EQ(global.sfx_vol, tooLarge ? 0.5 : 0.2) << tooLarge;
        EXPECT_EQ(global.mvol, tooLarge ? 0.5 : 0.3) << tooLarge;
        EXPECT_EQ(game.logged("vol.ini is not used: it is " + std::to_string(huge.size()) + " bytes long"), tooLarge);
        EXPECT_EQ(std::ranges::count(shownMessages(), "The settings file is damaged.#What could not be read is back "
                                                      "to its default."),
                  tooLarge ? 1 : 0)
            << "said on screen too";

        global.sfx_vol = 0.7;
        saveVolumes();
        saveLanguage();
        const std::optional<std::string> written = readSaveFile("vol.ini");
        ASSERT_TRUE(written);
        EXPECT_EQ(written->find("JUNK"), std::string::npos) << *written;
        EXPECT_LT(written->size(), 100U) << *written;
        const IniFile again("vol.ini", *written);
        EXPECT_EQ(again.number("AUDIO", "SFX", -1), 0.7);
        // After a refusal the default 0.5 in memory replaces the 0.3 in the file. The fallback of
        // -1 lies outside the volume range, so a missing key can't pass for a stored value.
        EXPECT_EQ(again.number("AUDIO", "MVOL", -1), tooLarge ? 0.5 : 0.3) << "the stored value is kept";
        EXPECT_EQ(again.text("LANG", "CURRENT", ""), "English");
    }
}

TEST(Localisation, DecodesEveryBlockAndToleratesOnlyAMissingLastZero) {
    // The s suffix keeps the embedded zeros, which a plain literal would end at. The name is split
    // after \xE7 because a hex escape takes in every hex digit that follows, and the a of "ais" is
    // one. That single byte has to come out as a UTF-8 ç.
    const std::string file = u32(2) + block("String IDs", 1, "a\0"s) + block("Fran\xE7"s + "ais", 2, "é€\0end"s);
    const auto languages = scr_parse_kst2_localization(file);
    ASSERT_TRUE(languages);
    EXPECT_EQ(languages->at(1).name, "Français");
    EXPECT_EQ(languages->at(1).strings, (std::vector{"é€"s, "end"s}));

    // The longest prefix tried ends at the zero before "end", so the second string is missing. One
    // letter more would be accepted, since the last string may lack its zero.
    for (std::size_t length = 0; length <= file.size() - 3; ++length)
        EXPECT_FALSE(scr_parse_kst2_localization(file.substr(0, length))) << length;
    EXPECT_FALSE(scr_parse_kst2_localization(u32(~0U) + block("English", 0, "")));
    EXPECT_FALSE(scr_parse_kst2_localization(u32(1) + u32(0) + u32(~0U) + "English"));
    // An entry count of 4294967295 wraps to 0 when one is added in 32 bits, so a size check done
    // in that width would let it through.
    EXPECT_FALSE(scr_parse_kst2_localization(u32(1) + u32(0) + u32(0) + u32(0) + u32(~0U)));
}

TEST(AssetOrder, TheFirstLineWithANameKeepsIt) {
    // Four lines result: "a" without its carriage return, an empty one, "b" and "a" again. The
    // empty line uses up number 1, so "b" is 2, and the second "a" doesn't displace number 0.
    const AssetOrder order = AssetOrder::parse("a\r\n\nb\na");
    EXPECT_EQ(order.names.size(), 4U);
    EXPECT_EQ(order.numberOf("a"), 0);
    EXPECT_EQ(order.numberOf("b"), 2);
    EXPECT_FALSE(order.numberOf("c"));
}

TEST_F(Startup, OldLayoutsAreRepairedAndDamagedOnesReplaced) {
    // A layout without brightness counts as old: its positions stay, a shot scale of 0.5 is raised
    // to 2.4, and 3 is left alone. With brightness present, 0.5 is kept. One bad value, such as a
    // word, 1e30 or an array, discards the whole file, so x falls back to 330 as well.
    const struct {
        std::string file;
        double x, shotScale, brightness;
    } cases[] = {
        {layoutWith("0.5", R"("brightness":0.7)"), 9, 0.5, 0.7},
        {layoutWith("0.5", R"("other":0)"), 9, 2.4, 0.4},
        {layoutWith("3", R"("other":0)"), 9, 3, 0.4},
        {layoutWith("\"big\"", R"("brightness":0.7)"), 330, 2.4, 0.4},
        {layoutWith("1e30", R"("brightness":0.7)"), 330, 2.4, 0.4},
        {layoutWith("1", R"("brightness":[])"), 330, 2.4, 0.4},
        {layoutWith("1", R"("brightness":0.7)").substr(0, 200), 330, 2.4, 0.4},
        {"[]", 330, 2.4, 0.4},
    };
    for (const auto& [file, x, shotScale, brightness] : cases) {
        writeSaveFile(TouchLayout::fileName, file);
        const TouchLayout layout = TouchLayout::load();
        const auto& shot = *findRow(layout.controls, &TouchLayout::Control::key, "shot");
        EXPECT_EQ(shot.xx, x) << file;
        EXPECT_EQ(shot.xscale, shotScale) << file;
        EXPECT_EQ(layout.brightness, brightness) << file;
    }
}

TEST_F(Startup, ASongStartsAtTheSavedMusicVolumeEvenAfterAFadeOut) {
    global.mvol = 0.8;
    scrInitMusic();
    scrPlaySong(musMall);
    EXPECT_EQ(gainOf(musMall), 0.8);

    // Fades the mall song to silence before changing songs; starting it again has to set the gain
    // afresh from mvol.
    scrSongVolume(0);
    scrPlaySong(musDiner);
    scrPlaySong(musMall);
    EXPECT_EQ(gainOf(musMall), 0.8);
    EXPECT_TRUE(isPlaying(musMall));
    EXPECT_FALSE(isPlaying(musDiner));
}

TEST_F(Startup, ALowRoomIsLetterboxedOnlyIfItIsListed) {
    for (const auto& [room, top] : {std::pair{rmHighway, -28.0}, {rmLevelTest, 0.0}}) {
        game.arena(480, 200, room);
        game.step();
        // A top of -28 puts the view's edge 28 above the room, leaving a bar there. The unlisted
        // room has the same 200 height but starts at 0.
        EXPECT_EQ(view.y, top);
    }
}

} // namespace
} // namespace palmora
