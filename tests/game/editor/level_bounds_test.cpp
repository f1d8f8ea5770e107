#include "editor/custom_level.hpp"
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
    for (const BoundedFile& bound : bounded::files()) {
        EXPECT_NO_THROW(bounded::read(bound.file, bound.make(bound.most))) << bound.what << " at the bound";
        try {
            bounded::read(bound.file, bound.make(bound.most + 1));
            ADD_FAILURE() << bound.what << " past the bound were read";
        } catch (const LevelRefused& refused) {
            EXPECT_EQ(refused.fault.file, bound.file) << bound.what;
            EXPECT_GT(refused.fault.line, 0) << bound.what;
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
    EXPECT_EQ(level.author, bounded::repeated(longestAuthor, "\xc3\xa9"));
    EXPECT_EQ(cutText("ab\xe2\x82\xac"
                      "cd",
                      3),
              "ab\xe2\x82\xac");
    EXPECT_EQ(cutText("short", 40), "short");
    const CutsceneFile cutscene = readCutscene("level0.csf", "0\n0\n1\n5\n100\n0\n" + huge + "\n1\n" + huge + "\n" +
                                                                 huge + "\n-1\n" + huge + "\n");
    ASSERT_EQ(cutscene.dialogues.size(), 1u);
    EXPECT_EQ(cutscene.dialogues[0].line1.size(), longestLine);
    EXPECT_EQ(cutscene.dialogues[0].actor.size(), longestLine);
    EXPECT_EQ(cutscene.frames[0][0].focus.size(), longestLine);
}

TEST_F(LevelBounds, AFloorsCutsceneIsNotWrittenToTheLog) {
    LevelBuilder builder{game.saveFolder()};
    LevelBuilder::Floor floor;
    floor.place("objLevelCharacter", 200, 240);
    floor.cutscene = {
        "0",        "0",  "1",     "5", "100", "0", "SECRET_FOCUS_OF_THE_FILE", "1", "LINE_ONE_OF_THE_FILE",
        "LINE_TWO", "-1", "Player"};
    global.editor = true;
    editor_load_file(builder.write("QUIET", "QUIET", {floor}));
    ASSERT_TRUE(game.until(global.editor_level_floors[0], 400));
    game.step(2);
    ASSERT_EQ(count<objEditorCutscene>(), 1);
    EXPECT_TRUE(game.logged("1 frames, 1 dialogue entries"));
    EXPECT_FALSE(game.logged("SECRET_FOCUS_OF_THE_FILE"));
    EXPECT_FALSE(game.logged("LINE_ONE_OF_THE_FILE"));
}

} // namespace
} // namespace palmora
