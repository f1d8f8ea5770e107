/*
 * Exercises the limits that the level, cutscene and actor readers put on their input. Countable
 * things past their bound raise LevelRefused, whose fault carries the file, line and reason.
 * Overlong text is not refused but cut, with malformed UTF-8 replaced as it is read. The later
 * tests write a level to disk with LevelBuilder and open it through the editor, to check what
 * reaches global state and the log.
 */
#include "editor/custom_level.hpp"
#include "editor/editor_files.hpp"
#include "editor/level_bounds.hpp"
#include "game/editor/bounded_files.hpp"
#include "game/editor/level_builder.hpp"
#include "game/game_test.hpp"
#include "runtime/snapshot.hpp"

#include <fmt/format.h>

namespace palmora {
namespace {

struct LevelBounds : GameTest {};

TEST_F(LevelBounds, EachThingALevelHoldsIsReadUpToItsBoundAndRefusedPastIt) {
    // Asking for exactly the bound and then for one more pins the limit from both sides, so an
    // off-by-one in either direction fails.
    for (const BoundedFile& bound : bounded::files()) {
        EXPECT_NO_THROW(bounded::read(bound.file, bound.make(bound.most))) << bound.what << " at the bound";
        try {
            bounded::read(bound.file, bound.make(bound.most + 1));
            // ADD_FAILURE records the miss and goes on, where FAIL would return and leave the
            // remaining kinds untested.
            ADD_FAILURE() << bound.what << " past the bound were read";
        } catch (const LevelRefused& refused) {
            EXPECT_EQ(refused.fault.file, bound.file) << bound.what;
            EXPECT_GT(refused.fault.line, 0) << bound.what;
            // The reason has to state the limit in digits, so whoever reads the refusal learns how
            // much is allowed.
            EXPECT_NE(refused.fault.reason.find(std::to_string(bound.most)), std::string::npos)
                << bound.what << ": " << refused.fault.reason;
        }
    }
}

TEST_F(LevelBounds, ACutsceneOfTenThousandFramesIsRefusedAtItsCount) {
    // The bomb: ten thousand frames of a hundred waits, some 29 KB packed.
    try {
        readCutscene("level0.csf", bounded::cutscene(10000, 100));
        FAIL() << "read";
    } catch (const LevelRefused& refused) {
        EXPECT_EQ(refused.fault.line, 6) << "the frame count, before any frame is read";
    }
}

TEST_F(LevelBounds, NamesAndAuthorsAreCutOnceToWhatTheShelfShowsWithoutSplittingACharacter) {
    const std::string huge(1 << 20, 'N');
    const LevelHeader level =
        readHeaderSummary("level.kst", huge + "\n0\n" + bounded::repeated(100000, "\xc3\xa9") + "\n");
    EXPECT_EQ(level.name, std::string(longestLevelName, 'N'));
    // The bound counts characters, not bytes: this author is two bytes a character, so the kept
    // text is twice longestAuthor in bytes.
    EXPECT_EQ(level.author, bounded::repeated(longestAuthor, "\xc3\xa9"));
    // The literal is split because a hex escape takes in each hex digit that follows, and "cd"
    // would join \xac. Three characters are kept here, which is five bytes: a, b and the three of
    // the euro sign.
    EXPECT_EQ(cutText("ab\xe2\x82\xac"
                      "cd",
                      3),
              "ab\xe2\x82\xac");
    EXPECT_EQ(cutText("short", 40), "short");
    // No triggers, last frame 0, one action of type 5 with its focus line, then one dialogue: two
    // lines, portrait -1 and an actor.
    const CutsceneFile cutscene = readCutscene("level0.csf", "0\n0\n1\n5\n100\n0\n" + huge + "\n1\n" + huge + "\n" +
                                                                 huge + "\n-1\n" + huge + "\n");
    ASSERT_EQ(cutscene.dialogues.size(), 1u);
    EXPECT_EQ(cutscene.dialogues[0].line1.size(), longestLine);
    EXPECT_EQ(cutscene.dialogues[0].actor.size(), longestLine);
    EXPECT_EQ(cutscene.frames[0][0].focus.size(), longestLine);
}

const std::string mended = "\xEF\xBF\xBD"; // U+FFFD

TEST_F(LevelBounds, EachByteThatBeginsNoCharacterBecomesOneReplacementAndCountsAsOne) {
    // Replacement goes byte by byte, not sequence by sequence. In the second case the lead byte
    // and the first of 100 continuations form one character and the other 99 are each bad, so a
    // limit of 4 keeps that character and three replacements.
    const struct {
        std::string what, text, cut;
        std::size_t characters;
    } cases[] = {
        {"continuation bytes after a letter", "N" + std::string(1 << 20, '\x80'), "N" + bounded::repeated(39, mended),
         40},
        {"a lead byte and many continuations", "\xC3" + std::string(100, '\xA9'),
         "\xC3\xA9" + bounded::repeated(3, mended), 4},
        {"an overlong slash", "\xC0\xAF/", mended + mended + "/", 40},
        {"a surrogate", "\xED\xA0\x80", bounded::repeated(3, mended), 40},
        {"past the last code point", "\xF4\x90\x80\x80", bounded::repeated(4, mended), 40},
        {"a character cut off at the end", "ab\xE2\x82", "ab" + mended + mended, 40},
        {"a lead byte before a letter", "\xE2x", mended + "x", 40},
        {"whole characters of every length", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80",
         "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", 40},
        {"a cut among whole ones", "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80",
         "\xF0\x9F\x98\x80\xF0\x9F\x98\x80", 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cutText(c.text, c.characters), c.cut) << c.what;
}

TEST_F(LevelBounds, NamesLinesAndActorsOfBadBytesAreMendedAndBoundedInBytes) {
    // The N is the first character kept, which is why the expected texts hold one replacement
    // fewer than the limit.
    const std::string bad = "N" + std::string(1 << 20, '\x80');
    const LevelHeader level = readHeaderSummary("level.kst", bad + "\n0\n" + bad + "\n");
    EXPECT_EQ(level.name, "N" + bounded::repeated(longestLevelName - 1, mended));
    EXPECT_EQ(level.author, "N" + bounded::repeated(longestAuthor - 1, mended));
    const std::string line = "N" + bounded::repeated(longestLine - 1, mended);
    const CutsceneFile cutscene =
        readCutscene("level0.csf", "0\n0\n1\n5\n100\n0\n" + bad + "\n1\n" + bad + "\n" + bad + "\n-1\n" + bad + "\n");
    ASSERT_EQ(cutscene.dialogues.size(), 1u);
    EXPECT_EQ(cutscene.dialogues[0].line1, line);
    EXPECT_EQ(cutscene.dialogues[0].line2, line);
    EXPECT_EQ(cutscene.dialogues[0].actor, line);
    EXPECT_EQ(cutscene.frames[0][0].focus, line);
    // One actor with a path count of 0 at the end. The two blank lines are fields of the record
    // and must stay, or the numbers after them shift.
    const std::vector<ActorRecord> actors =
        readActors("level0.npc", "1\n" + bad + "\n-1\n0\n10\n10\n0\n\n\n0\n0\n0\n24\n0\n0\n0\n");
    ASSERT_EQ(actors.size(), 1u);
    EXPECT_EQ(actors[0].name, line);

    EXPECT_EQ(readEditorHeader("mine.kst", bad + "\n1\n0\n").name,
              "N" + bounded::repeated(longestLevelName - 1, mended))
        << "the editor's own header";

    // And so what a level opened from the shelf holds of its name.
    LevelBuilder builder{game.saveFolder()};
    LevelBuilder::Floor floor;
    floor.place("objLevelCharacter", 200, 240);
    global.editor = true;
    editor_load_file(builder.write("BAD", bad, {floor}));
    EXPECT_EQ(global.levelname, "N" + bounded::repeated(longestLevelName - 1, mended));
}

TEST_F(LevelBounds, AFloorsCutsceneIsNotWrittenToTheLog) {
    LevelBuilder builder{game.saveFolder()};
    LevelBuilder::Floor floor;
    floor.place("objLevelCharacter", 200, 240);
    // The same layout as the cutscene texts above, a value a line, with marked strings as focus
    // and dialogue so that they can be searched for in the log.
    floor.cutscene = {
        "0",        "0",  "1",     "5", "100", "0", "SECRET_FOCUS_OF_THE_FILE", "1", "LINE_ONE_OF_THE_FILE",
        "LINE_TWO", "-1", "Player"};
    global.editor = true;
    editor_load_file(builder.write("QUIET", "QUIET", {floor}));
    ASSERT_TRUE(game.until(global.editor_level_floors[0], 400));
    game.step(2);
    // Proves the cutscene was loaded; without it the searches for missing text below would pass on
    // a level that read nothing.
    ASSERT_EQ(count<objEditorCutscene>(), 1);
    // The counts may be logged, the content may not. Finding this line also shows that the log was
    // being captured.
    EXPECT_TRUE(game.logged("1 frames, 1 dialogue entries"));
    EXPECT_FALSE(game.logged("SECRET_FOCUS_OF_THE_FILE"));
    EXPECT_FALSE(game.logged("LINE_ONE_OF_THE_FILE"));
}

} // namespace
} // namespace palmora
