/*
 * Checks how long sounds play, how gains fade and what each frame tells the mixer, by stepping a
 * toy game.
 */
#include "runtime/toy_game.hpp"

namespace palmora {
namespace {

using Sounds = RuntimeTest;

TEST_F(Sounds, APlayLastsItsLengthUnlessPausedOrLooped) {
    playAudio(beep);
    playAudio(tune, {.loop = true});
    game.step(30);
    pauseAudio(beep);
    game.step(100 * stepsPerSecond);
    resumeAudio(beep);
    // 30 steps before the pause and 30 after it are 60 played; the hundred seconds between do not
    // count.
    game.step(30);
    EXPECT_TRUE(isPlaying(beep));
    game.step(3);
    EXPECT_FALSE(isPlaying(beep));
    EXPECT_TRUE(isPlaying(tune));

    playAudio(otherTune);
    EXPECT_FALSE(isPlaying(tune));
    stopAllAudio();
    EXPECT_FALSE(isPlaying(otherTune));
}

TEST_F(Sounds, AFadeReachesItsGainOnTimeAndTellsTheMixer) {
    setGain(tune, 0.25, 2000);
    game.step(stepsPerSecond);
    // Halfway from 1 to 0.25: 1 - 0.75 / 2 = 0.625.
    EXPECT_NEAR(gainOf(tune), 0.625, 1e-6);
    game.step(stepsPerSecond);
    ASSERT_EQ(game.lastFrame().sound.size(), 1U);
    EXPECT_EQ(game.lastFrame().sound[0].gain, 0.25);
    game.step();
    EXPECT_TRUE(game.lastFrame().sound.empty());
}

} // namespace
} // namespace palmora
