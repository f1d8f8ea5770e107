#include "assets/figures.hpp"
#include "game/game_test.hpp"
#include "game/playthrough/fixture.hpp"
#include "playtest/autoplay/autoplayer.hpp"

// The ambush, played by the automatic player over the screens of the island's jungle: the landing trail, the hamlet,
// the supply dump, the burnt village, the creek, the wreck and the last post, then the squad's camp, where Biscuit's
// story winds the tape on to the mascots' shed in 1991. Landed in the jungle, it is the table of chapters' row
// "Ambush".

namespace palmora {
namespace {

using playtest::Autoplayer;
using playtest::Stage;

constexpr int ambush = 9;
constexpr int framesForTheChapter = 80'000;

/// The screens in the order the trail crosses them.
constexpr Room jungle[] = {rmJungle1, rmJunglePlace1, rmJungle2, rmJunglePlace2, rmJungle3, rmJungle4, rmJunglePlace3};

std::string whereabouts() {
    return playthrough::whereabouts() + " with " + std::to_string(count(kindOf<objEnemy>)) + " enemies";
}

bool isInTheShed() {
    return inRoom(rmFansHeadQuarters3);
}

/// Rewinding takes him back to the landing each time, so one seed is enough.
TEST(AmbushRewound, EveryScreenCanStillBeClearedAfterARewindOnIt) {
    playthrough::Playthrough run(playthrough::chapterNamed("Ambush"), 95);
    Stage& game = run.game;
    Autoplayer& player = run.player;
    run.begin(false);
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

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheStory, FromTheChapterSelect, testing::Bool(),
                         testing::PrintToStringParamName());

} // namespace
} // namespace palmora
