#include "assets/figures.hpp"
#include "frame/effector.hpp"
#include "frame/globals.hpp"
#include "game/game_test.hpp"
#include "game/playthrough/mishaps.hpp"
#include "player/death.hpp"
#include "playtest/autoplay/autoplayer.hpp"
#include "playtest/monkey.hpp"

// The ambush, played by the automatic player over the screens of the island's jungle: the landing trail, the hamlet,
// the supply dump, the burnt village, the creek, the wreck and the last post, then the squad's camp, where Biscuit's
// story winds the tape on to the mascots' shed in 1991.

namespace palmora {
namespace {

using playtest::Autoplayer;
using playtest::Stage;

constexpr int ambush = 9;
/// The hamlet's way on (rmJungle2) is the longest screen: on seed 91 the automatic player needs about 18,500 frames
/// and some fifty deaths there.
constexpr int framesForAScreen = 20'000;
constexpr int framesForTheChapter = 80'000;

/// The screens in the order the trail crosses them.
constexpr Room jungle[] = {rmJungle1, rmJunglePlace1, rmJungle2, rmJunglePlace2, rmJungle3, rmJungle4, rmJunglePlace3};

std::string whereabouts() {
    return playthrough::whereabouts() + " with " + std::to_string(count(kindOf<objEnemy>)) + " enemies";
}

bool isInTheShed() {
    return inRoom(rmFansHeadQuarters3);
}

struct Ambush : testing::TestWithParam<unsigned> {
    Stage game{{.seed = GetParam()}};
    Autoplayer player{game};

    /// Ashore with the machine gun, as the camp's table hands it out.
    void land() {
        global.loadout = sprZazedWalkMachinegun;
        game.enter(rmJungle1);
    }

    void crossTo(Room screen) { ASSERT_TRUE(player.playUntil(screen, framesForAScreen)) << whereabouts(); }

    void crossTheJungle() {
        for (const Room screen : std::span(jungle).subspan(1)) {
            SCOPED_TRACE(nameOf(screen));
            crossTo(screen);
        }
    }

    /// Out of the last post's gate to the score, the camp, Biscuit's story and the tape.
    void comeBackToCamp() {
        ASSERT_TRUE(player.playUntil(rmScore, framesForAScreen)) << whereabouts();
        EXPECT_EQ(global.level, rmEndCamp1);
        ASSERT_TRUE(player.playUntil(rmEndCamp1, framesForAScreen)) << whereabouts();
        ASSERT_TRUE(player.playUntil(rmVHS, framesForAScreen)) << whereabouts();
        EXPECT_EQ(global.title, "INTO THE PIT");
        EXPECT_EQ(global.level, rmFansHeadQuarters3);
        EXPECT_TRUE(player.playUntil(isInTheShed, framesForAScreen)) << whereabouts();
        playthrough::expectNothingMissing(game);
    }

    /// Plays on to the shed, and does something once on each screen that has enemies, soon after arriving.
    void onEveryScreen(const std::function<void()>& mishap) {
        land();
        EXPECT_EQ(playthrough::onEveryFloor(player, isInTheShed, framesForTheChapter, mishap),
                  std::vector<Room>(std::begin(jungle), std::end(jungle)));
        EXPECT_TRUE(isInTheShed()) << whereabouts();
        playthrough::expectNothingMissing(game);
    }
};

TEST_P(Ambush, TheJungleIsFoughtThroughByInputToTheCampAndOnToTheShed) {
    land();
    crossTheJungle();
    comeBackToCamp();
}

TEST_P(Ambush, EveryScreenCanStillBeClearedAfterDyingOnIt) {
    onEveryScreen([&] { playthrough::dieAndRestart(player); });
}

TEST_P(Ambush, TheCampIsReachedUnderPauses) {
    land();
    EXPECT_GE(playthrough::pauseEveryFewFrames(game, player, isInTheShed, 700, 40), 10);
    EXPECT_TRUE(player.playUntil(isInTheShed, framesForTheChapter)) << whereabouts();
    playthrough::expectNothingMissing(game);
}

TEST_P(Ambush, SurvivesAMonkeyOnEachScreen) {
    constexpr int framesOfMonkey = 2000;
    constexpr int turn = 500;
    land();
    for (const Room screen : jungle) {
        SCOPED_TRACE(nameOf(screen));
        // After the keys' deaths and wasted rounds the way on can take him a good while longer.
        ASSERT_TRUE(player.playUntil(screen, framesForTheChapter)) << whereabouts();
        for (int played = 0; played < framesOfMonkey; played += turn) {
            playtest::monkey(game, turn, played / turn);
            // The keys may walk him on, or back; he comes back to this screen to go on from it.
            if (!inRoom(screen))
                player.playUntil(screen, 4 * turn);
        }
    }
    EXPECT_FALSE(game.logged("no such kind"));
}

INSTANTIATE_TEST_SUITE_P(Seeds, Ambush, testing::Values(91U, 92U, 93U, 94U));

/// Rewinding takes him back to the landing each time, so one seed is enough.
TEST(AmbushRewound, EveryScreenCanStillBeClearedAfterARewindOnIt) {
    Stage game{{.seed = 95}};
    Autoplayer player{game};
    global.loadout = sprZazedWalkMachinegun;
    game.enter(rmJungle1);
    std::vector<Room> rewound;
    while (player.playUntil(
               [&] {
                   return isInTheShed() || (livingPlayer() && livingPlayer()->active && !livingPlayer()->persistent &&
                                            exists<objEnemy>() && !contains(rewound, currentRoom()));
               },
               framesForTheChapter) &&
           !isInTheShed()) {
        rewound.push_back(currentRoom());
        SCOPED_TRACE(whereabouts());
        playthrough::rewindFromThePause(game);
    }
    EXPECT_EQ(rewound, std::vector<Room>(std::begin(jungle), std::end(jungle)));
    EXPECT_TRUE(isInTheShed()) << whereabouts();
}

/// From the chapter select the chapter begins in the bar or the camp, which come before the jungle.
struct FromTheChapterSelect : testing::TestWithParam<bool> {
    Stage game{{.seed = 96}};
    Autoplayer player{game};
};

TEST_P(FromTheChapterSelect, ReachesTheShedThroughTheJungle) {
    game.chapter(ambush, GetParam());
    for (const Room screen : jungle) {
        SCOPED_TRACE(nameOf(screen));
        ASSERT_TRUE(player.playUntil(screen, framesForTheChapter)) << whereabouts();
    }
    ASSERT_TRUE(player.playUntil(rmEndCamp1, framesForTheChapter)) << whereabouts();
    EXPECT_TRUE(player.playUntil(isInTheShed, framesForTheChapter)) << whereabouts();
    playthrough::expectNothingMissing(game);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheStory, FromTheChapterSelect, testing::Bool());

} // namespace
} // namespace palmora
