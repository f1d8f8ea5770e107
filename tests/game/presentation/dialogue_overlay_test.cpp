/*
 * Follows the dialogue box frame by frame through the effector's `blackx` for the bars and
 * `phonex` for the panel, and compares them with what was drawn. A test asks for a message or
 * destroys it, steps a set number of frames, and reads both values along with the text. Other
 * tests cover the switch of font, the gate's cover, low rooms and the static.
 */
#include "assets/dialogue.hpp"
#include "assets/portraits.hpp"
#include "game/presentation/dialogue_test.hpp"

#include <algorithm>
#include <cctype>

namespace palmora {
namespace {

struct DialogueOverlay : DialogueTest {
    /// Whether the first line of the page on show was drawn, as the box writes it.
    bool drewPage() const {
        const objConversation* talk = first<objConversation>();
        if (!talk)
            return false;
        // Only the part before the first '#' is compared; a line without one is taken whole.
        std::string line = talk->line1[talk->current].substr(0, talk->line1[talk->current].find('#'));
        // The cast to unsigned matters, because `toupper` is undefined for negative values, which
        // bytes outside ASCII can be.
        std::ranges::transform(line, line.begin(), [](unsigned char c) { return char(std::toupper(c)); });
        return game.drewText(line);
    }

    /// Runs that many frames, then checks the bars, the panel and whether text is up.
    void expectAfter(int frames, double bars, double panel, bool text) {
        game.step(frames);
        EXPECT_EQ(effector()->blackx, bars);
        EXPECT_EQ(effector()->phonex, panel);
        EXPECT_EQ(drewPage(), text) << "bars " << bars << ", panel " << panel;
        // Holding the button has never done anything, so nothing says it would.
        EXPECT_FALSE(game.drewText("HOLD [RMB]"));
    }
};

// Bars grow 2.5 a frame up to 45, and the panel follows 10 a frame up to 180, starting after the
// sixth frame. Text appears once the bars are full, at frame 18 with the panel at 120. All values
// are multiples of 2.5, so they compare exactly.
TEST_F(DialogueOverlay, OpensChangesSpeakerAndCloses) {
    enter(rmDiner);
    ask(0);
    expectAfter(6, 15, 0, false);
    expectAfter(11, 42.5, 110, false);
    expectAfter(1, 45, 120, true);
    expectAfter(6, 45, 180, true);
    EXPECT_TRUE(game.drewText("THIRD NIGHT RUNNING"));

    // No frame runs between this and the next request, so the box sees a change of speaker, not a
    // close. The panel sinks with the old face and rises with the new one.
    destroyAll<objConversation>();
    ask(1);
    expectAfter(1, 45, 170, false);
    EXPECT_TRUE(game.drew(sprFaceWaitress));
    expectAfter(18, 45, 0, false);
    expectAfter(1, 45, 10, true);
    game.step(17);
    EXPECT_TRUE(game.drew(sprFaceCop));

    destroyAll<objConversation>();
    ask(3);
    // The panel stays at 180 with its text up, so this message opens without a slide.
    expectAfter(1, 45, 180, true);

    destroyAll<objConversation>();
    expectAfter(1, 45, 170, false);
    // In these 17 frames the panel drops from 170 to 0 while the bars shrink from 45 to 2.5, so
    // both close together.
    expectAfter(17, 2.5, 0, false);
    expectAfter(1, 0, 0, false);
    EXPECT_FALSE(game.drew(sprPhoneLine));
}

TEST_F(DialogueOverlay, OnlyARussianCapitalChangesTheFontAndThenForGood) {
    enter(rmDiner);
    objConversation& talk = ask(0);
    // The small letters are drawn as capitals but do not count, and neither does Ё, which lies
    // outside the А to Я range in Unicode. Only Я, written as a capital in the line itself, sets
    // the flag below.
    talk.line2[0] = "да, Ёж é";
    game.step(20);
    EXPECT_TRUE(game.drewText("ДА, ЁЖ É"));
    EXPECT_FALSE(global.cyrillicDialogue);
    talk.line2[0] = "да, Я";
    game.step();
    talk.line2[0] = "yes";
    game.step();
    EXPECT_TRUE(global.cyrillicDialogue);
}

TEST_F(DialogueOverlay, TheGateIsCoveredOnceItStandsOpen) {
    enter(rmLSDGate);
    ask(0);
    game.step(30);
    turnPage();
    for (const bool open : {false, true}) {
        // Queued before the step, so that the gate's drawing is part of the frame checked next.
        // The 50 steps at the end of the first pass give the gate time to open.
        afterSteps(1, [] {
            const ViewCoordinates screen;
            scrDrawConversationLSD(*effector());
        });
        game.step();
        EXPECT_EQ(game.drew(sprFaceSonGateCover), open);
        EXPECT_EQ(effector()->phonex, 180);
        game.step(50);
    }
}

TEST_F(DialogueOverlay, ALowRoomShiftsItUp) {
    game.arena(480, 200, rmSubway1);
    EXPECT_EQ(dialogueArea().top, 56);
    EXPECT_EQ(dialogueArea().height(), 256);
}

TEST_F(DialogueOverlay, StaticLastsItsFramesAndJumpsFromTheFourth) {
    enter(rmDiner);
    objEffector& carrier = *effector();
    carrier.noise = 60;
    int jumps = 0;
    // Runs one frame more than the static lasts, to see it gone at 61.
    for (int frame = 1; frame <= 61; ++frame) {
        const std::pair before{carrier.nx, carrier.ny};
        game.step();
        EXPECT_EQ(game.drew(sprStatic), frame <= 60);
        EXPECT_TRUE(carrier.nx % 2 == 0 && carrier.nx <= 0 && carrier.nx >= -64);
        if (before != std::pair{carrier.nx, carrier.ny}) {
            EXPECT_TRUE(frame >= 4 && frame % 2 == 0) << frame;
            ++jumps;
        }
    }
    // Even frames from 4 to 60 allow 29 jumps. Fewer are asked for, as a new offset can equal the
    // old one and then goes uncounted.
    EXPECT_GT(jumps, 20);
}

} // namespace
} // namespace palmora
