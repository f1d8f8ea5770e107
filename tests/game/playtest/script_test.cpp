/*
 * Feeds short scripts to the playtest interpreter with a live game behind it and checks the
 * outcome and the printed text. An outcome tells a script that ran and missed its goal, Failed,
 * from a line that makes no sense, BadInput. Commands act on the same game as the fixture, so a
 * later run carries on where the earlier one stopped.
 */
#include "game/game_test.hpp"
#include "playtest/script.hpp"

#include <sstream>

namespace palmora {
namespace {

using playtest::Outcome;

struct Script : GameTest {
    // The error text is dropped on return; a test that needs it has to call runScript itself.
    Outcome run(const std::string& text) {
        std::istringstream script(text);
        std::ostringstream errors;
        return playtest::runScript(game, script, printed, errors);
    }

    // Collects the output of all runs in a test, since nothing clears it between them.
    std::ostringstream printed;
};

TEST_F(Script, SetsAndPrintsByName) {
    EXPECT_EQ(run(R"(
        arena 320 240   # A comment.
        spawn objDecoration 10 20
        set objDecoration hspeed 1.5
        set objDecoration sprite_index "sprMask"
        set global title "A #1 HIT"
        step 2
        print objDecoration x
        print objDecoration sprite_index
        print global title
        destroy objDecoration
        print count objDecoration
        print objDecoration x
        print room)"),
              Outcome::Passed);
    // 10 plus two steps of 1.5 is 13. A # inside quotes is kept as text, and a field of a
    // destroyed instance prints null instead of failing the script.
    EXPECT_EQ(printed.str(), "13\n\"sprMask\"\n\"A #1 HIT\"\n0\nnull\n\"rmLevelTest\"\n");
}

TEST_F(Script, CountsTheFramesSinceBoot) {
    EXPECT_EQ(run("print frames\nstep 25\nprint frames"), Outcome::Passed);
    std::istringstream lines(printed.str());
    std::int64_t before = 0, after = 0;
    lines >> before >> after;
    // The game has already run some frames before the script, so only the difference is fixed.
    EXPECT_EQ(after - before, 25);
}

TEST_F(Script, ACommandAfterTheGameHasEndedFailsAndSaysSo) {
    std::istringstream script(R"(
        room rmTitle
        step 150
        set objTitleScreen select 4
        press Z
        step 200
        print frames)");
    std::ostringstream errors;
    EXPECT_EQ(playtest::runScript(game, script, printed, errors), Outcome::Failed);
    EXPECT_TRUE(hasGameEnded());
    EXPECT_EQ(printed.str(), "") << "nothing is printed of a game that has ended";
    EXPECT_NE(errors.str().find("line 7: the game ended at frame"), std::string::npos) << errors.str();
    EXPECT_NE(errors.str().find("in rmTitle, so 'print' cannot be run"), std::string::npos) << errors.str();
}

TEST_F(Script, TheMonkeyNeverQuitsTheGameFromTheTitle) {
    // Each monkey of a script plays differently; each starts on QUIT GAME.
    std::string script;
    for (int monkey = 0; monkey < 6; ++monkey)
        script += "room rmTitle\nstep 150\nset objTitleScreen select 4\nmonkey 900\n";
    EXPECT_EQ(run(script), Outcome::Passed);
    EXPECT_FALSE(hasGameEnded());
}

TEST_F(Script, TheAutomaticPlayerPlaysOnUntilTheRoomChanges) {
    EXPECT_EQ(run("chapter 1 story\nprint room\nautoplay next 20000\nprint room"), Outcome::Passed);
    std::istringstream lines(printed.str());
    std::string before, after;
    lines >> before >> after;
    EXPECT_NE(before, after);
    // With no frames to play the room cannot change, and that is a failure, not a bad line.
    EXPECT_EQ(run("autoplay next 0"), Outcome::Failed);
}

TEST_F(Script, TellsAFailedWaitFromABadLine) {
    // A well-formed line whose room is not reached within three frames.
    EXPECT_EQ(run("until rmScore 3"), Outcome::Failed);
    // Among these are an unknown command, a missing, negative or surplus number, unknown names,
    // and a text given to a field that does not take one.
    for (const char* line : {"dance", "step", "step -1", "step 1 2", "room rmNowhere", "spawn objNobody 0 0",
                             "press Hyper", "touch 4 0 0", "set global done \"yes\"", "print global nothing"})
        EXPECT_EQ(run(line), Outcome::BadInput) << line;
    EXPECT_EQ(printed.str(), "");
}

TEST_F(Script, HoldsTheEditorOpenAndDrivesItByTheRoomsPoints) {
    EXPECT_EQ(run(R"(
        editor
        step 3
        aim 474 464     # CANCEL in the settings window
        step 1
        press MouseLeft
        step 12
        hold Ctrl
        press 1
        step 1
        release Ctrl
        aim 1010 540    # the first wall of the palette
        step 1
        press MouseLeft
        step 2
        aim 100 70
        step 1
        press MouseLeft
        step 3
        print count objEditorWallV
        print objEditorWallV x
        print room)"),
              Outcome::Passed);
    // The click at 100 leaves the wall at 96, so the editor chooses the final place, not the
    // pointer.
    EXPECT_EQ(printed.str(), "1\n96\n\"rmEditor\"\n");
}

} // namespace
} // namespace palmora
