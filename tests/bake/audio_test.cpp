/*
 * Checks note spelling and loop folding by direct calls, and songs and sounds by writing them into
 * a throw-away project. Faults are looked for as fragments of the collected reports, so only the
 * quoted words are fixed. The borrowed band file serves both the full bake and the song that is
 * arranged and rendered by hand.
 */
#include "bake/audio/audio.hpp"
#include "bake/audio/levels.hpp"
#include "bake/audio/notes.hpp"
#include "bake/audio/song.hpp"
#include "project.hpp"

#include <gmock/gmock.h>

namespace palmora::bake {
namespace {

using testing::HasSubstr;

class AudioTest : public ProjectTest {
protected:
    AudioTest() { borrow("content/songs/band.toml"); }

    void writeSong(const std::string& order, const std::string& music) const {
        write("content/songs/musTest.abc",
              "Q:1/4=120\nP:" + order + "\n%%band bass:sub kit:machine chain:room\nP:A\n%%chords Am F C G\n" + music);
    }

    std::string faultsOfBake() const {
        Context context = open();
        bakeAudio(context);
        return faults(context);
    }
};

TEST(Notes, FollowTheChordsAndRepeatToFillThePart) {
    const std::vector<Line> chords = {{{}, "Am"}, {{}, "Eb7"}};
    // Each chord gets a line of four units, so "[CEG]2" is written twice a line. OnChord turns the
    // voice's C into the chord's root: A under Am, D sharp under Eb7.
    EXPECT_EQ(spellVoice({{}, "CEBc"}, Reading::OnChord, chords, 4), "=A,=C=G=A\n^D=G^c^d\n");
    EXPECT_EQ(spellVoice({{}, "[CEG]2"}, Reading::Close, chords, 4), "[=A,=C=E]2[=A,=C=E]2\n[^D=G,^A,]2[^D=G,^A,]2\n");
    EXPECT_EQ(spellVoice({{}, "c4"}, Reading::AsWritten, chords, 4), "c4\nc4\n");
}

TEST(Levels, TheTailRingsOnIntoTheStartOfALoop) {
    Samples samples = {1, 2, 3, 10, 20};
    foldIntoLoop(samples, 3);
    // The two samples past the loop's three are added to its start: 1 + 10 and 2 + 20.
    EXPECT_EQ(samples, (Samples{11, 22, 3}));
}

TEST_F(AudioTest, ASongIsAsLongAsItsScoreAndLevelledBelowFullScale) {
    writeSong("A", "[V:bass] C2c2\n%%drums kick:x... snare:....x... crash:!\n");
    const Score score = readScore(root / "content/songs/musTest.abc");
    const Samples song =
        renderSong(arrange(score, loadToml(root / "content/songs/band.toml")), score.seconds(), Studio(score.place));
    // Four bars of 2 seconds at 120 beats a minute make 8 seconds, with two samples a frame.
    EXPECT_EQ(song.size(), 2 * framesIn(8));
    EXPECT_NEAR(loudnessOf(song), fromDecibels(-18.5), 0.01);
    EXPECT_LT(peakOf(song), 0.76);
}

TEST_F(AudioTest, FaultyScoresAreRefused) {
    // Seven parts of 8 seconds make 56, short of a minute. The other cases have eight parts, 64
    // seconds, so their length is not at fault.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"AAAAAAA", "[V:bass] C4", "less than a minute"},
        {"AAAAAAAA", "[V:bass] C16 | C8 G6", "musTest.abc:6: error: ' C8 G6' lasts 14 sixteenths"},
        {"AAAAAAAA", "[V:bass] C16 | C16 | C16", "3 bars do not fill a part of 4"},
        {"AAAAAAAA", "[V:lead] C16", "no voice 'lead'"},
        {"AAAAAAAA", "%%drums kick:x..", "repeat evenly"},
        {"AAAAAAAB", "", "part B is missing"},
        {"AAAAAAAA", "[V:bass] z16", "silent"},
    };
    for (const auto& [order, music, fault] : cases) {
        writeSong(order, music);
        EXPECT_THAT(faultsOfBake(), HasSubstr(fault));
    }
}

TEST_F(AudioTest, FaultySoundsAreRefused) {
    const std::pair<std::string, const char*> cases[] = {
        {"1 hit .1 sine 200 | gain 30", "clipping"},    {"1 hit .1 sine 200 | vol 0", "silent"},
        {"1 thud .1 sine 200", "LEVEL ENVELOPE"},       {"1 hit .1 sine 200 @ soon", "seconds after the @"},
        {"1 hit .1 sine 200 | nonsense", "sox failed"},
    };
    for (const auto& [layer, fault] : cases) {
        write("content/sounds/test.toml", "[sndTest]\npeak = -3\nlayers = ['" + layer + "']");
        EXPECT_THAT(faultsOfBake(), HasSubstr(fault));
    }
}

TEST_F(AudioTest, NoiseBakesToTheSameBytesEveryTime) {
    write("content/sounds/test.toml", "[sndTest]\npeak = -3\nloop = 0.5\nlayers = ['1 cross .75 noise']");
    for (const char* run : {"first", "second"}) {
        // Each run has its own cache, so the second has to make the noise anew instead of copying
        // the first result.
        Context context(root, root / "caches" / run);
        bakeAudio(context);
        context.output.commit(root / run);
    }
    EXPECT_EQ(readFile(root / "first/data/sounds/sndTest.wav"), readFile(root / "second/data/sounds/sndTest.wav"));
    EXPECT_THAT(readFile(root / "first/data/audio.json"), HasSubstr(R"("sounds/sndTest.wav","seconds":0.5})"));
}

} // namespace
} // namespace palmora::bake
